#include "ui/Form.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QToolButton>
#include <QtDebug>
#include <stdexcept>

#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Modal.h"
#include "ui/WindowPlacement.h"

namespace ui {

// Sees the window's own events and every key of its controls, so that a
// subclass may override any event handler without breaking the life cycle.
class Form::Events : public QObject {
 public:
  explicit Events(Form* form) : QObject(form), form_(form) {}

  bool eventFilter(QObject* watched, QEvent* e) override {
    switch (e->type()) {
      case QEvent::ChildAdded:
        if (auto* child = static_cast<QChildEvent*>(e)->child(); child->isWidgetType())
          form_->watch(static_cast<QWidget*>(child));
        return false;
      case QEvent::ShortcutOverride:
        // Alt and a letter this window's own controls mark goes to them, not
        // to the main window's menu bar, whose titles claim the same keys.
        if (form_->mnemonicTarget(static_cast<QKeyEvent*>(e))) {
          e->accept();
          return true;
        }
        return false;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        if (const Mnemonic target = form_->mnemonicTarget(key)) {
          target.activate();
          return true;
        }
        if (form_->previewKey(static_cast<QWidget*>(watched), key)) return true;
        // A key no control took has come up to the window itself.
        return watched == form_ && form_->windowKey(key);
      }
      case QEvent::KeyRelease:
        form_->lastKey_ = nullptr;
        return false;
      default:
        break;
    }
    if (watched != form_) return false;
    switch (e->type()) {
      case QEvent::Show:
        if (!e->spontaneous()) form_->activate();
        break;
      case QEvent::Hide:
        if (!e->spontaneous()) form_->deactivate();
        break;
      case QEvent::ActivationChange:
        // An MDI child follows its subwindow instead. Losing the activation to
        // a message box or another program does not count: only another
        // window of ours becoming active does (see activate()).
        if (form_->isWindow() && form_->isActiveWindow()) form_->activate();
        break;
      case QEvent::Close:
        if (!form_->closeRequested()) {
          e->ignore();
          return true;
        }
        break;
      default:
        break;
    }
    return false;
  }

 private:
  Form* form_;
};

// A control's own key handler, kept as a child of the control so that it
// goes with it.
class KeyPressHook : public QObject {
 public:
  KeyPressHook(QWidget* control, KeyPressHandler h) : QObject(control), handler(std::move(h)) {}
  static const KeyPressHook* of(const QWidget* control) {
    for (const QObject* child : control->children())
      if (auto* hook = dynamic_cast<const KeyPressHook*>(child)) return hook;
    return nullptr;
  }
  KeyPressHandler handler;
};

void setKeyPress(QWidget* control, KeyPressHandler handler) {
  delete KeyPressHook::of(control);
  if (handler) new KeyPressHook(control, std::move(handler));
}

void focusNext(QWidget* control) {
  QWidget* next = control->nextInFocusChain();
  while (next && next != control &&
         (!(next->focusPolicy() & Qt::TabFocus) || !next->isVisible() || !next->isEnabled() || next->focusProxy()))
    next = next->nextInFocusChain();
  if (next && next != control) next->setFocus(Qt::TabFocusReason);
}

void enterMovesOn(QWidget* control) {
  setKeyPress(control, [control](int& keyAscii) {
    if (keyAscii != 13) return;
    keyAscii = 0;
    focusNext(control);
  });
}

namespace {

QPointer<Form> activeForm;  // the one window of ours that is active

// The control a key belongs to: the line edit inside a spin box, date edit or
// editable combo box counts as that control.
QWidget* controlOf(QWidget* receiver, const QWidget* form) {
  QWidget* parent = receiver->parentWidget();
  if (receiver != form && parent && parent != form &&
      (qobject_cast<QAbstractSpinBox*>(parent) || qobject_cast<QComboBox*>(parent)))
    return parent;
  return receiver;
}

int keyOfCharacter(int ascii) {
  switch (ascii) {
    case 8:
      return Qt::Key_Backspace;
    case 9:
      return Qt::Key_Tab;
    case 13:
      return Qt::Key_Return;
    case 27:
      return Qt::Key_Escape;
    default:
      return ascii >= 0x20 && ascii < 0x7f ? int(QChar(ascii).toUpper().unicode()) : int(Qt::Key_unknown);
  }
}

}  // namespace

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window), events_(new Events(this)) {
  installEventFilter(events_);
}

Form::~Form() {
  delete events_;  // no hook runs while the QWidget part is torn down
  Forms::forget(this);
}

void Form::watch(QWidget* w) {
  // A window inside (a form of its own, a message box parented to this one)
  // handles its own keys.
  if (w != this && (qobject_cast<Form*>(w) || w->isWindow())) return;
  w->installEventFilter(events_);
  for (QObject* child : w->children())
    if (child->isWidgetType()) watch(static_cast<QWidget*>(child));
}

// True when the receiver sits in another window opened over this one: a
// message box parented to this window is its child, but Esc on it must not
// reach this window's key handlers (they could unload the window from under
// its own box).
void Form::Mnemonic::activate() const {
  if (auto* bar = qobject_cast<QTabBar*>(tabs.data())) {
    bar->setCurrentIndex(tab);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control.data())) {
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
  } else if (control) {
    control->setFocus(Qt::ShortcutFocusReason);
  }
}

// The one visible, enabled control of this window (not of a window inside
// it) whose caption marks the letter of Alt+letter: a button or the box a
// label names on the page in view, else a tab. A page's own "&Save" is what
// the nurse means on that page, not the tab whose title shares its letter.
// None when more than one marks it; Qt then goes its own way (the menu bar,
// or moving between the controls).
Form::Mnemonic Form::mnemonicTarget(const QKeyEvent* event) const {
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::AltModifier || event->key() < Qt::Key_0 || event->key() > Qt::Key_Z) return {};
  const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
  const auto marks = [&key](const QString& caption) { return QKeySequence::mnemonic(caption) == key; };
  const auto usable = [this](const QWidget* w) { return w->isVisible() && w->isEnabled() && !inOtherWindow(w); };
  Mnemonic control, tab;
  int controls = 0, tabs = 0;
  for (QWidget* w : findChildren<QWidget*>()) {
    if (!usable(w)) continue;
    if (auto* button = qobject_cast<QAbstractButton*>(w); button && marks(button->text())) {
      control = {button, nullptr, -1};
      ++controls;
    } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() && marks(label->text())) {
      if (usable(label->buddy())) {
        control = {label->buddy(), nullptr, -1};
        ++controls;
      }
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
      for (int i = 0; i < bar->count(); ++i)
        if (bar->isTabEnabled(i) && bar->isTabVisible(i) && marks(bar->tabText(i))) {
          tab = {nullptr, bar, i};
          ++tabs;
        }
    }
    if (controls > 1) return {};
  }
  if (controls == 1) return control;
  return tabs == 1 ? tab : Mnemonic{};
}

bool Form::inOtherWindow(const QWidget* receiver) const {
  for (const QWidget* w = receiver; w && w != this; w = w->parentWidget())
    if (w->isWindow()) return true;
  return false;
}

bool Form::previewKey(QWidget* receiver, QKeyEvent* event) {
  if (retyping_ || inOtherWindow(receiver)) return false;
  QWidget* control = controlOf(receiver, this);
  const KeyPressHook* hook = KeyPressHook::of(control);
  if (!keyPreview_ && !hook) return false;
  // An ignored key goes on to the parents of its control; preview it once.
  if (event == lastKey_ && lastKeyTarget_ && receiver != lastKeyTarget_ && receiver->isAncestorOf(lastKeyTarget_))
    return false;
  lastKey_ = event;
  lastKeyTarget_ = receiver;

  int keyCode = event->key();
  if (keyPreview_) Form_KeyDown(control, keyCode, event->modifiers());
  if (keyCode == 0) return true;
  if (event->text().size() != 1) return false;
  const int typed = event->text().at(0).unicode();
  int keyAscii = typed;
  if (keyPreview_) Form_KeyPress(control, keyAscii);
  // The control's own handler sees what the window's preview left of it;
  // Tab and Delete move and edit, they type no character.
  if (keyAscii != 0 && keyAscii != 9 && keyAscii != 127 && hook) hook->handler(keyAscii);
  if (keyAscii == typed) return false;
  if (keyAscii != 0) {
    QKeyEvent changed(QEvent::KeyPress, keyOfCharacter(keyAscii), event->modifiers(), QString(QChar(keyAscii)),
                      event->isAutoRepeat(), event->count());
    QScopedValueRollback guard(retyping_, true);
    QCoreApplication::sendEvent(receiver, &changed);
  }
  return true;
}

QAbstractButton* Form::defaultButton() const {
  if (defaultButton_) return defaultButton_;
  for (QPushButton* b : findChildren<QPushButton*>())
    if (b->isDefault() && b->window() == window()) return b;
  return nullptr;
}

namespace {

bool usable(const QAbstractButton* b) {
  return b && b->isVisible() && b->isEnabled();
}

}  // namespace

bool Form::windowKey(QKeyEvent* event) {
  const auto mods = event->modifiers() & ~Qt::KeypadModifier;
  if (mods != Qt::NoModifier) return false;
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
      QWidget* focus = QApplication::focusWidget();
      if (qobject_cast<QAbstractItemView*>(focus)) return false;  // a list answers its own Enter
      if (auto* button = qobject_cast<QAbstractButton*>(focus);
          button && (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))) {
        if (!usable(button)) return false;
        button->click();
        return true;
      }
      QAbstractButton* b = defaultButton();
      if (!usable(b)) return false;
      b->click();
      return true;
    }
    case Qt::Key_Escape:
      if (usable(cancelButton_)) {
        cancelButton_->click();
        return true;
      }
      if (shownModal_) {
        close();
        return true;
      }
      return false;
    default:
      return false;
  }
}

// Form_Activate runs when the window becomes the active one of ours; the one
// that was active before stops being it.
void Form::activate() {
  if (active_) return;
  if (activeForm && activeForm != this) activeForm->active_ = false;
  activeForm = this;
  active_ = true;
  Form_Activate();
}

void Form::deactivate() {
  active_ = false;
  if (activeForm == this) activeForm = nullptr;
}

void Form::onSubWindowActivated(QMdiSubWindow* w) {
  if (w && w == sub_) activate();
}

QMdiSubWindow* Form::subWindow() const {
  return sub_;
}

void Form::setCaption(const QString& caption) {
  setWindowTitle(caption);
  if (sub_) sub_->setWindowTitle(caption);
}

void Form::showModal() {
  if (unloaded_) return;
  if (sub_) throw std::logic_error("An MDI child window cannot be shown modally");
  if (objectName().isEmpty()) setObjectName(QString::fromLatin1(metaObject()->className()));
  QPointer<Form> self(this);
  QPointer<Form> opener = activeForm;
  shownModal_ = true;
  placeWindow(*this, opener ? static_cast<QWidget*>(opener.data()) : QApplication::activeWindow());
  Modal::exec(*this);
  if (self) shownModal_ = false;
  // The window that opened this one is active again, in tests too (where no
  // activation event arrives).
  if (opener && opener != self && opener->isVisible() && !opener->unloaded_) opener->activate();
}

void Form::showChild() {
  if (unloaded_) return;
  QMdiArea* area = sub_ ? sub_->mdiArea() : Forms::mdiArea();
  if (area && !sub_) {
    sub_ = new QMdiSubWindow;
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    sub_->setWidget(this);
    sub_->setWindowTitle(windowTitle());
    area->addSubWindow(sub_);
    connect(area, &QMdiArea::subWindowActivated, this, &Form::onSubWindowActivated);
  }
  if (sub_) {
    show();
    sub_->show();
    if (area) area->setActiveSubWindow(sub_);
  } else {
    show();
    raise();
    activateWindow();
  }
}

void Form::Unload() {
  if (unloaded_) return;
  bool cancel = false;
  Form_Unload(cancel);
  if (!cancel) finishUnload();
}

// The close button: the window goes only if Form_Unload lets it.
bool Form::closeRequested() {
  if (unloaded_) return true;
  bool cancel = false;
  try {
    Form_Unload(cancel);
  } catch (const std::exception& e) {
    logErrorLine(e);
    cancel = true;
  } catch (...) {
    logErrorLine(QStringLiteral("Unknown error"));
    cancel = true;
  }
  if (!cancel) finishUnload();
  return !cancel;
}

void Form::finishUnload() {
  unloaded_ = true;
  Forms::forget(this);
  hide();  // ends a modal showing
  if (sub_) {
    sub_->hide();
    sub_->deleteLater();  // takes this window with it
  } else {
    deleteLater();
  }
  emit unloaded();
}

}  // namespace ui
