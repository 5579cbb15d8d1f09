#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>

// The program creates the maker's supporting components by class identifier
// at start-up ("QORVANComponents.clsDrug"). A component that cannot be made
// ends the program: its features would fail at every use.
//
//   gDrug = CreateHelperObject<clsDrug>(HelperClassId("clsDrug"));
//
// Test seams: a class can be made to fail its creation or to refuse the
// connection it is handed, and "ending the program" can be replaced by a
// hook, so that a test sees the message and the end without leaving.

// Thrown by CreateHelperObject after the program was ended through a
// replaced end-of-program hook; the caller lets it pass so that nothing more
// of the start-up runs.
struct ProgramEnded : std::runtime_error {
  ProgramEnded() : std::runtime_error("The program has ended.") {}
};

namespace helperobjects {

// "QORVANComponents." followed by the class name.
QString classId(const QString& className);

// Whether the class may be created; false after failCreation().
bool canCreate(const QString& classId);
// Shows "Cannot create object <classId>. Register this DLL." and ends the
// program at once, without unloading any window. With a replaced hook the
// hook runs and ProgramEnded is thrown.
[[noreturn]] void failed(const QString& classId);

// Whether a component of this class accepts a connection string: any
// non-empty one, unless a test made the class refuse.
bool acceptsConnection(const QString& className, const QString& connectionString);

// What the browsers report of their life (terminated, released), in order,
// so that a test can follow the shutdown.
void note(const QString& event);
QStringList notes();

// --- test seams -------------------------------------------------------------
void failCreation(const QString& classId);
void refuseConnection(const QString& className);
// Replaces "end the program" (by default: leave at once with exit code 1).
void setEndProgramHook(std::function<void()> hook);
// Forgets every failing class, every refusing class, the hook and the notes.
void reset();

}  // namespace helperobjects

inline QString HelperClassId(const QString& className) {
  return helperobjects::classId(className);
}

// Creates the component of class T registered under classId. The server name
// is accepted for the callers' sake and not used: components run on this
// workstation.
template <class T>
std::unique_ptr<T> CreateHelperObject(const QString& classId, const QString& serverName = QString()) {
  Q_UNUSED(serverName);
  if (!helperobjects::canCreate(classId)) helperobjects::failed(classId);
  return std::make_unique<T>();
}
