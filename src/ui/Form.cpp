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
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QStackedWidget>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QtDebug>
#include <algorithm>
#include <stdexcept>

#include "ui/ErrorBox.h"
#include "ui/Forms.h"
#include "ui/Modal.h"
#include "ui/WindowPlacement.h"

namespace ui {

namespace {

constexpr const char* kTabCue = "accessKeyCue";
constexpr const char* kWatchedTabs = "pageTakesFocus";

int tabCue(const QTabBar* bar) {
  const QVariant cue = bar->property(kTabCue);
  return cue.isValid() ? cue.toInt() : -1;
}

void setTabCue(QTabBar* bar, int tab) {
  if (tabCue(bar) == tab) return;
  bar->setProperty(kTabCue, tab < 0 ? QVariant() : QVariant(tab));
  bar->update();
}

bool readOnly(const QWidget* w) {
  if (auto* box = qobject_cast<const QLineEdit*>(w)) return box->isReadOnly();
  if (auto* box = qobject_cast<const QPlainTextEdit*>(w)) return box->isReadOnly();
  if (auto* box = qobject_cast<const QTextEdit*>(w)) return box->isReadOnly();
  return false;
}

// A control that takes typing or a choice: no tab title, no box that
// cannot be changed.
bool isField(const QWidget* w) {
  return !qobject_cast<const QTabBar*>(w) && !readOnly(w);
}

// Alt (with or without Shift) and a key that would type a character: an
// access key, never typing, whether or not a control marks it.
bool isAltCharacter(const QKeyEvent* event) {
  const auto mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
  return mods == Qt::AltModifier && !event->text().isEmpty() && event->text().at(0).isPrint();
}

// The first field of the page that Tab reaches; failing that, the first
// control that takes the focus at all.
QWidget* firstField(QWidget* page) {
  QWidget* top = page->window();
  QWidget* fallback = nullptr;
  for (QWidget* w = top->nextInFocusChain(); w && w != top; w = w->nextInFocusChain()) {
    if (!page->isAncestorOf(w) || !(w->focusPolicy() & Qt::TabFocus) || !w->isVisible() || !w->isEnabled() ||
        w->focusProxy())
      continue;
    if (isField(w)) return w;
    if (!fallback) fallback = w;
  }
  return fallback;
}

// The current page takes the focus on its first field, unless a field of
// it has the focus already (the page's own load put it there).
void focusPage(QTabWidget* tabs) {
  QWidget* page = tabs->currentWidget();
  if (!page) return;
  const QWidget* focus = page->window()->focusWidget();
  if (focus && page->isAncestorOf(focus) && isField(focus)) return;
  if (QWidget* first = firstField(page)) first->setFocus(Qt::OtherFocusReason);
}

// The tab control whose page this is, when it is one.
QTabWidget* tabsOfPage(const QWidget* page) {
  QWidget* stack = page->parentWidget();
  if (!qobject_cast<QStackedWidget*>(stack)) return nullptr;
  return qobject_cast<QTabWidget*>(stack->parentWidget());
}

// How many tab pages hold the control: a control of the page in view is
// what the nurse looks at before the titles of the tabs around it.
int pageDepth(const QWidget* w) {
  int depth = 0;
  for (const QWidget* p = w; p; p = p->parentWidget())
    if (tabsOfPage(p)) ++depth;
  return depth;
}

}  // namespace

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
        if (!targets(*form_, static_cast<QKeyEvent*>(e)).empty()) {
          e->accept();
          return true;
        }
        return false;
      case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(e);
        if (accessKey(key)) return true;
        if (auto* bar = qobject_cast<QTabBar*>(watched); bar && cueKey(bar, key)) return true;
        if (form_->previewKey(static_cast<QWidget*>(watched), key)) return true;
        // Alt and a letter that no control marks does nothing: no box types
        // the letter.
        if (isAltCharacter(key)) return true;
        // A key no control took has come up to the window itself.
        return watched == form_ && form_->windowKey(key);
      }
      case QEvent::KeyRelease:
        form_->lastKey_ = nullptr;
        return false;
      default:
        break;
    }
    if (watched != form_) return childEvent(static_cast<QWidget*>(watched), e);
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

  // The controls in view that mark the letter of Alt+letter: visible,
  // enabled controls of the window (not of a window inside it) whose caption
  // marks it (buttons, the boxes labels name, the titles of the tabs in view
  // but the current one), the page's own before the titles of the tabs
  // around it, each group in the Tab order.
  static std::vector<Mnemonic> targets(const Form& form, const QKeyEvent* event) {
    std::vector<Mnemonic> found;
    const auto mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods != Qt::AltModifier || event->key() < Qt::Key_0 || event->key() > Qt::Key_Z) return found;
    const QKeySequence key(QKeyCombination(Qt::AltModifier, Qt::Key(event->key())));
    const auto marks = [&key](const QString& caption) { return QKeySequence::mnemonic(caption) == key; };
    const auto usable = [&form](const QWidget* w) {
      return w->isVisible() && w->isEnabled() && form.isAncestorOf(w) && !form.inOtherWindow(w);
    };
    std::vector<std::pair<int, Mnemonic>> byDepth;
    const auto add = [&byDepth](const QWidget* where, Mnemonic target) {
      byDepth.emplace_back(pageDepth(where), std::move(target));
    };
    for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
      if (!usable(w)) continue;
      if (auto* button = qobject_cast<QAbstractButton*>(w); button && marks(button->text())) {
        add(button, {button, nullptr, -1});
      } else if (auto* label = qobject_cast<QLabel*>(w); label && label->buddy() && marks(label->text())) {
        if (usable(label->buddy())) add(label, {label->buddy(), nullptr, -1});
      } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        // The title of the tab in view chooses nothing new: it competes with
        // no control for its letter.
        for (int i = 0; i < bar->count(); ++i)
          if (i != bar->currentIndex() && bar->isTabEnabled(i) && bar->isTabVisible(i) && marks(bar->tabText(i)))
            add(bar, {nullptr, bar, i});
      }
    }
    std::stable_sort(byDepth.begin(), byDepth.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (auto& [depth, target] : byDepth) found.push_back(std::move(target));
    return found;
  }

  // Alt and a letter: the one control in view that marks it is activated;
  // among several the focus moves to the next, and none is activated.
  bool accessKey(const QKeyEvent* event) {
    if (const Mnemonic one = form_->mnemonicTarget(event)) {
      one.activate();
      return true;
    }
    const std::vector<Mnemonic> found = targets(*form_, event);
    if (found.empty()) return false;
    const auto current = std::find_if(found.begin(), found.end(), hasFocus);
    focus(current == found.end() || current + 1 == found.end() ? found.front() : *(current + 1));
    return true;
  }

  static bool hasFocus(const Mnemonic& target) {
    if (auto* bar = qobject_cast<QTabBar*>(target.tabs.data())) {
      if (!bar->hasFocus()) return false;
      const int cue = tabCue(bar);
      return cue >= 0 ? cue == target.tab : bar->currentIndex() == target.tab;
    }
    const QWidget* control = target.control;
    const QWidget* focused = control ? control->window()->focusWidget() : nullptr;
    return focused && (focused == control || control->isAncestorOf(focused));
  }

  // The focus only: a tab title other than the current one is cued, not
  // chosen.
  static void focus(const Mnemonic& target) {
    if (auto* bar = qobject_cast<QTabBar*>(target.tabs.data())) {
      bar->setFocus(Qt::ShortcutFocusReason);
      setTabCue(bar, bar->currentIndex() == target.tab ? -1 : target.tab);
    } else if (target.control) {
      target.control->setFocus(Qt::ShortcutFocusReason);
    }
  }

  // After a change of tab the page in view takes the keys on its first
  // field, unless the nurse is moving along the tab titles themselves or
  // the page's own load has put the focus on it.
  void watchTabs(QTabWidget* tabs) {
    if (tabs->property(kWatchedTabs).isValid()) return;
    tabs->setProperty(kWatchedTabs, true);
    connect(tabs, &QTabWidget::currentChanged, this, [tabs] {
      if (!tabs->isVisible()) return;
      const QWidget* focused = tabs->window()->focusWidget();
      if (focused && focused == tabs->tabBar()) return;
      focusPage(tabs);
    });
  }

  // The child window that was active when this one first showed, and
  // whether it filled the area: it comes back so when this one closes.
  QPointer<QMdiSubWindow> opener;
  bool openerMaximized = false;

  // A tab title Alt and a letter moved the focus to without choosing it
  // (the cue): Space or Enter chooses it, any other key drops the cue and
  // goes on as typed.
  bool cueKey(QTabBar* bar, QKeyEvent* key) {
    const int cue = tabCue(bar);
    if (cue < 0) return false;
    switch (key->key()) {
      case Qt::Key_Alt:  // the start of the next Alt and a letter
      case Qt::Key_AltGr:
      case Qt::Key_Shift:
      case Qt::Key_Control:
      case Qt::Key_Meta:
        return false;
      default:
        break;
    }
    setTabCue(bar, -1);
    const auto mods = key->modifiers() & ~Qt::KeypadModifier;
    const bool choose = mods == Qt::NoModifier &&
                        (key->key() == Qt::Key_Space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter);
    if (!choose) return false;
    Mnemonic{nullptr, bar, cue}.activate();
    return true;
  }

 private:
  using QObject::childEvent;  // the one below is another function, not its override
  bool childEvent(QWidget* w, QEvent* e) {
    switch (e->type()) {
      case QEvent::Polish:
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) watchTabs(tabs);
        return false;
      case QEvent::FocusOut:
        if (auto* bar = qobject_cast<QTabBar*>(w)) setTabCue(bar, -1);
        return false;
      case QEvent::Paint:
        if (auto* bar = qobject_cast<QTabBar*>(w); bar && tabCue(bar) >= 0) {
          // The bar paints itself, then the focus frame around the cued title.
          static_cast<QObject*>(bar)->event(e);
          QStylePainter painter(bar);
          QStyleOptionFocusRect frame;
          frame.initFrom(bar);
          frame.rect = bar->tabRect(tabCue(bar)).adjusted(3, 3, -3, -3);
          painter.drawPrimitive(QStyle::PE_FrameFocusRect, frame);
          return true;
        }
        return false;
      default:
        return false;
    }
  }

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
  if (auto* tabs = qobject_cast<QTabWidget*>(w)) events_->watchTabs(tabs);
  for (QObject* child : w->children())
    if (child->isWidgetType()) watch(static_cast<QWidget*>(child));
}

// A tab is chosen and its page takes the keys; a button is pressed; a box
// takes the focus.
void Form::Mnemonic::activate() const {
  if (auto* bar = qobject_cast<QTabBar*>(tabs.data())) {
    setTabCue(bar, -1);
    bar->setCurrentIndex(tab);
    if (auto* tabWidget = qobject_cast<QTabWidget*>(bar->parentWidget())) focusPage(tabWidget);
  } else if (auto* button = qobject_cast<QAbstractButton*>(control.data())) {
    if (button->focusPolicy() != Qt::NoFocus) button->setFocus(Qt::ShortcutFocusReason);
    button->click();
  } else if (control) {
    control->setFocus(Qt::ShortcutFocusReason);
  }
}

// The one control in view that marks the letter of Alt+letter; none when
// no control or several do.
Form::Mnemonic Form::mnemonicTarget(const QKeyEvent* event) const {
  const std::vector<Mnemonic> found = Events::targets(*this, event);
  return found.size() == 1 ? found.front() : Mnemonic{};
}

// True when the receiver sits in another window opened over this one: a
// message box parented to this window is its child, but Esc on it must not
// reach this window's key handlers (they could unload the window from under
// its own box).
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
  // Alt and a letter types no character: no key press to preview.
  if (event->text().size() != 1 || isAltCharacter(event)) return false;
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
    events_->opener = area->activeSubWindow();
    events_->openerMaximized = events_->opener && events_->opener->isMaximized();
    sub_ = new QMdiSubWindow;
    sub_->setAttribute(Qt::WA_DeleteOnClose);
    sub_->setWidget(this);
    sub_->setWindowTitle(windowTitle());
    area->addSubWindow(sub_);
    connect(area, &QMdiArea::subWindowActivated, this, &Form::onSubWindowActivated, Qt::UniqueConnection);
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
  const bool kept = Forms::keep(this);
  if (!kept) Forms::forget(this);
  hide();  // ends a modal showing
  if (sub_) {
    QMdiArea* area = sub_->mdiArea();
    const bool wasActive = area && area->activeSubWindow() == sub_;
    sub_->hide();
    // The area would bring forward the oldest of its windows, and leave the
    // one this window covered as this window's opening left it.
    if (QMdiSubWindow* opener = events_->opener; wasActive && opener && opener->isVisible()) {
      area->setActiveSubWindow(opener);
      if (events_->openerMaximized) opener->showMaximized();
    }
    if (kept) {
      sub_->setWidget(nullptr);
      setParent(nullptr, Qt::Window);
      if (area) disconnect(area, &QMdiArea::subWindowActivated, this, &Form::onSubWindowActivated);
      events_->opener = nullptr;
    }
    sub_->deleteLater();  // takes this window with it, unless kept
    if (kept) sub_ = nullptr;
  } else if (!kept) {
    deleteLater();
  }
  emit unloaded();
  // What waited for this unload goes with it, as it would with the window.
  if (kept) disconnect(this, &Form::unloaded, nullptr, nullptr);
}

void Form::reopen() {
  unloaded_ = false;
  shownModal_ = false;
  active_ = false;
  retyping_ = false;
  lastKey_ = nullptr;
  lastKeyTarget_ = nullptr;
  // Shown again, a window gives the focus back to the control that last had
  // it; a new one starts at the head of its Tab order.
  if (QWidget* focus = focusWidget()) focus->clearFocus();
  // Placed and sized again as a new window is.
  setAttribute(Qt::WA_Moved, false);
  resize(madeSize_);
  setAttribute(Qt::WA_Resized, madeResized_);
  Form_Reset();
}

}  // namespace ui
