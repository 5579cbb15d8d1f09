#pragma once

#include <QString>
#include <functional>

namespace db {

// The folders and files the program makes hold patients' records: only
// their owner may read or write them (0700 folders, 0600 files), whatever
// the umask. A folder that was already there keeps the rights the hospital
// gave it; one wider than its owner's is reported once.

// Makes the folder and any missing parent owner-only; false when it cannot
// be made.
bool makePrivateFolder(const QString& path);

// Creates the file empty and owner-only when it is missing; a file already
// there is left as it is. False when it cannot be created.
bool makePrivateFile(const QString& path);

// Where the warnings about wide folders go (the error log). Warnings given
// before a reporter is set are kept and handed to it when it is.
void setPrivacyWarningReporter(std::function<void(const QString&)> reporter);

}  // namespace db
