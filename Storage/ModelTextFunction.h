#pragma once

struct sqlite3;

// The SQL function model_text(text) of every connection the library's driver opens
// (QSQLCipherDriver): a text as the one clean-up of a model's text leaves it
// (TextSanitize::cleanModelText), so that the full-text index, and the searches that
// read the stored texts where it cannot answer, hold a summary and a title the program
// wrote as every place shows them, whatever an older version stored. A value that is no
// text stays as it is.
namespace ModelTextFunction {

// A recording's title as it is indexed: the program's own (title_generated) cleaned, the
// user's as typed.
constexpr const char *TITLE = "CASE WHEN title_generated = 1 THEN model_text(title) ELSE title END";
// A recording's summary as it is indexed.
constexpr const char *SUMMARY = "model_text(COALESCE(summary, ''))";

// Adds the function to the connection; false when SQLite refused it.
bool install(sqlite3 *handle);

} // namespace ModelTextFunction
