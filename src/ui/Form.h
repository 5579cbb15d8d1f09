#pragma once

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <functional>

#include "ui/Controls.h"

class QKeyEvent;
class QMdiSubWindow;

namespace ui {

// A control's own key handler, as txtBox_KeyPress: it runs for each key that
// types a character into the control (Enter 13, Backspace 8), after the
// window's key preview; setting keyAscii to 0 drops the key, setting
// another code types that one instead. Works inside a ui::Form. One handler
// per control; an empty one removes it.
using KeyPressHandler = std::function<void(int& keyAscii)>;
void setKeyPress(QWidget* control, KeyPressHandler handler);
// Gives the focus to the next control of the tab order that takes it, as
// Tab does.
void focusNext(QWidget* control);
// Enter in this control moves on to the next one, as Tab does, and goes no
// further (it clicks no default button).
void enterMovesOn(QWidget* control);

// The base of every window, with the old platform's life cycle:
//  - Forms::get<T>() creates the window and runs Form_Load() once;
//  - showModal() / showChild() show it; Form_Activate() runs each time it is
//    shown or becomes the active one of our windows: clicked, its MDI
//    subwindow activated, or a modal window it opened closed (a message box
//    does not count);
//  - Unload() or the close button run Form_Unload(cancel) and, unless
//    cancelled, hide the window, take it out of Forms::loaded() and delete it
//    later; the next Forms::get<T>() creates a fresh one.
//  - A window costly to make may be kept instead (setKeptWhenUnloaded): its
//    unload runs as above but keeps its controls, hidden; the next
//    Forms::get<T>() runs Form_Reset() and then Form_Load() on them.
//
// Naming: each subclass's constructor sets its objectName to its class name,
// setObjectName("frmSearch"); modal scripts and tests find windows by it. Its
// controls are members named as the documents name them, with the same
// objectName (see ui::make and ui::arrayName).
//
// The hooks are for the window's own code; they run inside Qt's event
// dispatch, so what may fail in them runs under ui::guarded (Form_Load
// excepted: the registry passes its exception to the caller of Forms::get). Use Form_Unload rather
// than overriding closeEvent.
class Form : public QWidget {
  Q_OBJECT
  // An opener that knows a window by name only sets its caption as any
  // other member (setProperty("Caption", ...)).
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  explicit Form(QWidget* parent = nullptr);
  ~Form() override;

  // Shows the window modally through ui::Modal, centred over the window it
  // was opened from (ui::placeWindow) the first time; returns once it is
  // hidden, closed or unloaded. Throws std::logic_error for an MDI child
  // window.
  void showModal();
  // Shows the window as a child of the main window's MDI area when
  // Forms::mdiArea() is set (one QMdiSubWindow, reused), else as a top-level
  // window.
  void showChild();
  // Runs Form_Unload(cancel); unless cancelled the window is hidden, taken out
  // of the registry and deleted later, and unloaded() is emitted. An exception
  // from Form_Unload leaves the window loaded and reaches the caller.
  void Unload();

  QString Caption() const { return windowTitle(); }
  void setCaption(const QString& caption);
  bool isShownModal() const { return shownModal_; }
  // Set from the constructor of a window kept between openings. Forms::find
  // does not see it while it is unloaded; whatever was connected to
  // unloaded() goes with the unload, as with a deleted window. A window
  // shown as an MDI child leaves its subwindow when unloaded. Instances of
  // Forms::create are kept only by setKeptWhenCreated.
  void setKeptWhenUnloaded(bool kept) { keptWhenUnloaded_ = kept; }
  bool isKeptWhenUnloaded() const { return keptWhenUnloaded_; }
  // Set from the constructor of a window made anew for each use
  // (Forms::create, one report viewer per report): unloaded, it is kept as
  // above, and the next Forms::create of its class takes it instead of
  // making one.
  void setKeptWhenCreated(bool kept) { keptWhenCreated_ = kept; }
  bool isUnloaded() const { return unloaded_; }
  // Key preview: with it on, Form_KeyDown and Form_KeyPress see every key of
  // every control of the window (including controls made later) before the
  // control does.
  bool KeyPreview() const { return keyPreview_; }
  void setKeyPreview(bool on) { keyPreview_ = on; }
  QMdiSubWindow* subWindow() const;  // the MDI subwindow, once shown as a child

  // Keys every window answers alike, unless its own key handlers took the key
  // first: Enter clicks the focused push button, else the default button
  // (the one given here, or a QPushButton made with setDefault(true)); Esc
  // clicks the cancel button, or closes a window shown modally. Enter in a
  // list or grid is left to the list. Alt and a letter goes to the control
  // in view that marks it; one no control marks types nothing (Form_KeyDown
  // still sees it, Form_KeyPress does not).
  void setDefaultButton(QAbstractButton* button) { defaultButton_ = button; }
  // Esc is this window's own key (its Form_KeyDown closes it): what else
  // listens for Esc in the main window (the genie's balloon) leaves it to
  // the window while the key is in it.
  void setAnswersEscape(bool on) { answersEscape_ = on; }
  bool answersEscape() const { return answersEscape_; }
  void setCancelButton(QAbstractButton* button) { cancelButton_ = button; }
  QAbstractButton* defaultButton() const;
  QAbstractButton* cancelButton() const { return cancelButton_; }

 signals:
  void unloaded();

 protected:
  virtual void Form_Load() {}
  // A kept window puts every control and member back as its constructor
  // left them (texts, checks, states, grids, scrolling, timers stopped),
  // before Form_Load runs on them again. The base puts back its own: size,
  // placement, focus.
  virtual void Form_Reset() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload(bool& cancel) { Q_UNUSED(cancel); }
  // keyCode is the Qt::Key; setting it to 0 swallows the key (the control
  // does not get it and Form_KeyPress is not run).
  virtual void Form_KeyDown(QWidget* control, int& keyCode, Qt::KeyboardModifiers shift) {
    Q_UNUSED(control);
    Q_UNUSED(keyCode);
    Q_UNUSED(shift);
  }
  // keyAscii is the character code (Enter 13, Backspace 8, Esc 27); setting
  // it to 0 swallows the key, setting another code types that one instead.
  virtual void Form_KeyPress(QWidget* control, int& keyAscii) {
    Q_UNUSED(control);
    Q_UNUSED(keyAscii);
  }

 private:
  friend class Forms;
  class Events;

  // A control Alt and a letter reach: a widget, or a tab of a tab bar.
  struct Mnemonic {
    QPointer<QWidget> control;
    QPointer<QWidget> tabs;  // the tab bar
    int tab = -1;
    explicit operator bool() const { return control || tabs; }
    void activate() const;
  };
  Mnemonic mnemonicTarget(const QKeyEvent* event) const;
  void watch(QWidget* w);
  bool previewKey(QWidget* receiver, QKeyEvent* event);
  bool inOtherWindow(const QWidget* receiver) const;
  bool windowKey(QKeyEvent* event);
  bool closeRequested();
  void finishUnload();
  void reopen();  // a kept window as new, before its next Form_Load
  void activate();
  void deactivate();
  void onSubWindowActivated(QMdiSubWindow* w);

  Events* events_;
  QPointer<QMdiSubWindow> sub_;
  QPointer<QAbstractButton> defaultButton_;
  QPointer<QAbstractButton> cancelButton_;
  bool keyPreview_ = false;
  bool answersEscape_ = false;
  bool keptWhenUnloaded_ = false;
  bool keptWhenCreated_ = false;
  bool loadedBefore_ = false;  // madeSize_ is the size its constructor gave it
  QSize madeSize_;
  bool madeResized_ = false;
  bool shownModal_ = false;
  bool unloaded_ = false;
  bool active_ = false;
  bool retyping_ = false;            // sending a key changed by Form_KeyPress
  const QEvent* lastKey_ = nullptr;  // to preview a key once while it propagates
  QPointer<QWidget> lastKeyTarget_;
};

}  // namespace ui
