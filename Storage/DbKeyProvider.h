#pragma once

#include <QString>

// The library database passphrase lives only in the system keychain (service
// "Tolvan", key "db_key"). Both functions block the caller in a local event
// loop until the keychain answers; an empty result means no key.

// Reads the passphrase, and creates and stores a new one when the keychain has
// no entry yet. Use it when the database is not encrypted yet.
QString retrieveOrCreateDbKey();

// Reads the passphrase and never creates one: for a database that is already
// encrypted, a new key could never open it, and storing one would lose the real
// key for good.
QString retrieveDbKey();
