#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "ui/Form.h"

class QMdiArea;

namespace ui {

// The registry of loaded windows, as the old platform kept it: one default
// instance per window class, created on first use; windows listed in load
// order with the main window first.
class Forms {
 public:
  // The one instance of T, created (and its Form_Load run) on first use.
  // A window kept from an earlier opening (Form::setKeptWhenUnloaded) is
  // put back as new (Form_Reset) and loaded again instead. When Form_Load
  // throws, the window is dropped and the exception passed on.
  template <class T>
  static T& get() {
    if (T* f = find<T>()) return *f;
    if (Form* kept = reopen(typeid(T), true)) return static_cast<T&>(*kept);
    return adopt(new T, typeid(T), true);
  }

  // The default instance of T, or nullptr when it is not loaded (a window
  // kept unloaded between openings is not).
  template <class T>
  static T* find() {
    static_assert(std::is_base_of_v<Form, T>);
    return static_cast<T*>(findDefault(typeid(T)));
  }

  // A new instance on every call (one report viewer per report), loaded and
  // listed like the others; get/find do not return it. A window of a class
  // whose made instances are kept (Form::setKeptWhenCreated) is taken from
  // those kept unloaded, put back as new (Form_Reset) and loaded again,
  // when there is one; the windows open at once are each their own.
  template <class T>
  static T& create() {
    if (Form* kept = reopen(typeid(T), false)) return static_cast<T&>(*kept);
    return adopt(new T, typeid(T), false);
  }

  static QList<QWidget*> loaded();                // in load order
  static void registerMain(QWidget* mainWindow);  // becomes the first entry
  static void unload(QWidget* window);            // Form::Unload for a Form, close() otherwise
  // Unloads from the last loaded window down to the second one (the first,
  // the main window, is left alone), ignoring every error and going on;
  // then deletes the windows kept between openings.
  static void UnloadAllForms();

  static void setMdiArea(QMdiArea* area);
  static QMdiArea* mdiArea();

  // For tests: unloads every window but the main one (windows that refuse are
  // dropped anyway), deletes them and the kept ones, and forgets the main
  // window and MDI area.
  static void reset();

 private:
  friend class Form;

  template <class T>
  static T& adopt(T* form, const std::type_info& type, bool isDefault) {
    static_assert(std::is_base_of_v<Form, T>);
    load(form, type, isDefault);
    return *form;
  }
  static void load(Form* form, const std::type_index& type, bool isDefault);
  static Form* findDefault(const std::type_index& type);
  static void forget(QWidget* window);
  // A kept window of that class (its default instance, or one made by
  // create), put back as new and loaded; nullptr when none is kept.
  static Form* reopen(const std::type_index& type, bool isDefault);
  // Takes an unloading window out of the list and keeps it, when its kind
  // of instance is kept (Form::setKeptWhenUnloaded for the default one,
  // Form::setKeptWhenCreated for one made by create); false otherwise.
  static bool keep(Form* form);
  static void deleteKept();
};

}  // namespace ui
