/*
 * Adds the SQL function model_text to an SQLite connection. After install() has registered it,
 * SQLite calls modelText() wherever a statement uses the name, and that returns either the
 * original value or the text as TextSanitize::cleanModelText leaves it.
 */
#include "Storage/ModelTextFunction.h"

#include <QString>

#include <sqlcipher/sqlite3.h>

#include "Utils/TextSanitize.h"

namespace {

void modelText(sqlite3_context *context, int, sqlite3_value **values)
{
    sqlite3_value *value = values[0];
    if (sqlite3_value_type(value) != SQLITE_TEXT) {
        sqlite3_result_value(context, value);
        return;
    }
    const void *data = sqlite3_value_text16(value);
    // The value is known to be text here, so a null pointer means the conversion to UTF-16 ran out
    // of memory.
    if (!data) {
        sqlite3_result_error_nomem(context);
        return;
    }
    // Read in place: most texts are clean already and go back as they came.
    const QString text = QString::fromRawData(static_cast<const QChar *>(data), sqlite3_value_bytes16(value) / 2);
    const QString clean = TextSanitize::cleanModelText(text);
    if (clean.size() == text.size() && (clean.constData() == text.constData() || clean == text))
        sqlite3_result_value(context, value);
    else
        sqlite3_result_text16(context, clean.utf16(), int(clean.size() * 2), SQLITE_TRANSIENT);
}

} // namespace

bool ModelTextFunction::install(sqlite3 *handle)
{
    return handle
           && sqlite3_create_function_v2(handle, "model_text", 1, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr,
                                         &modelText, nullptr, nullptr, nullptr)
                  == SQLITE_OK;
}
