#pragma once

#include <sqlcipher/sqlite3.h>

// FTS5's extension interface on a connection, as SQLite hands it out; null when the
// build has no FTS5.
inline fts5_api *fts5ApiOf(sqlite3 *handle)
{
    fts5_api *api = nullptr;
    sqlite3_stmt *statement = nullptr;
    if (sqlite3_prepare_v2(handle, "SELECT fts5(?1)", -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(statement, 1, &api, "fts5_api_ptr", nullptr);
        sqlite3_step(statement);
    }
    sqlite3_finalize(statement);
    return api;
}

// FTS5's tokenizer as the full-text table is made with ("unicode61 remove_diacritics 2"),
// from the connection's FTS5; not valid when FTS5 refuses it.
class Fts5TableTokenizer
{
public:
    using TokenCallback = int (*)(void *context, int flags, const char *token, int size, int start, int end);

    explicit Fts5TableTokenizer(fts5_api *api)
    {
        void *userData = nullptr;
        const char *arguments[] = {"remove_diacritics", "2"};
        if (api && api->xFindTokenizer(api, "unicode61", &userData, &m_tokenizer) == SQLITE_OK
            && m_tokenizer.xCreate(userData, arguments, 2, &m_instance) != SQLITE_OK)
            m_instance = nullptr;
    }
    ~Fts5TableTokenizer()
    {
        if (m_instance)
            m_tokenizer.xDelete(m_instance);
    }
    Fts5TableTokenizer(const Fts5TableTokenizer &) = delete;
    Fts5TableTokenizer &operator=(const Fts5TableTokenizer &) = delete;

    bool isValid() const { return m_instance != nullptr; }
    // The callback gets each token, folded as the index keeps it, with its byte range.
    int tokenize(void *context, int flags, const char *text, int size, TokenCallback token) const
    {
        return m_tokenizer.xTokenize(m_instance, context, flags, text, size, token);
    }

private:
    fts5_tokenizer m_tokenizer{};
    Fts5Tokenizer *m_instance = nullptr;
};
