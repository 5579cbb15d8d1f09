#pragma once

// The main window's newborn commands. Each opens its window modally and
// shows any error in the shared error box.

// Toolbar "Entry" ("New Born Entry"): the newborn entry, empty.
void OpenNewBornEntry();

// "Add New Born" (offered for a female current patient): the newborn entry
// with the current patient as the mother (name, admission number) and her
// middle name as the baby's last name.
void AddNewBorn();

// "New Born Admission Requests": the list of the ward's requests.
void OpenNewBornRequests();
