#include "ui/Agent.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QBoxLayout>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTabBar>
#include <QTimer>
#include <optional>
#include <stdexcept>
#include <vector>

#include "ui/Controls.h"
#include "ui/Form.h"

namespace ui {
namespace {

constexpr int kCell = 8;     // spots are tried on a grid of this many pixels
constexpr int kClear = 4;    // space left between the balloon and what it must not cover
constexpr int kWidth = 260;  // the name above the words
// For a short strip (the toolbar's free part) the name stands beside the
// words, the widest shape first.
constexpr int kStripWidths[] = {640, 520, 420, 340};

// What the nurse reads or works with. A frame, a group box, a tab page or
// a toolbar around controls is not one itself: the controls in it are.
bool isControl(const QWidget& w) {
  if (qobject_cast<const QAbstractButton*>(&w) || qobject_cast<const QLineEdit*>(&w) ||
      qobject_cast<const QComboBox*>(&w) || qobject_cast<const QAbstractSpinBox*>(&w) ||
      qobject_cast<const QAbstractScrollArea*>(&w) || qobject_cast<const QTabBar*>(&w) ||
      qobject_cast<const QAbstractSlider*>(&w) || qobject_cast<const QProgressBar*>(&w) ||
      qobject_cast<const QMenuBar*>(&w))
    return true;
  if (const auto* label = qobject_cast<const QLabel*>(&w))
    return !label->text().isEmpty() || !label->pixmap().isNull() || label->movie();
  return false;
}

// The part of w its parents show, in the host's coordinates.
QRect shownRect(const QWidget& w, const QWidget& host) {
  QRect r(w.mapTo(&host, QPoint(0, 0)), w.size());
  for (const QWidget* p = w.parentWidget(); p && p != &host; p = p->parentWidget())
    r &= QRect(p->mapTo(&host, QPoint(0, 0)), p->size());
  return r;
}

// Everything the balloon must leave clear, in the host's coordinates.
class Obstacles {
 public:
  Obstacles(const QWidget& host, const AgentCharacter& balloon) : host_(host), balloon_(balloon) {
    collect(host);
    // Every window shown over the host: a dialog, a message box, a menu.
    for (const QWidget* top : QApplication::topLevelWidgets())
      if (top != &host && top->isVisible() && !top->isMinimized() && top->windowType() != Qt::ToolTip)
        add(QRect(host.mapFromGlobal(top->frameGeometry().topLeft()), top->frameGeometry().size()));
  }
  const std::vector<QRect>& rects() const { return rects_; }

 private:
  void add(const QRect& r) {
    if (!r.isEmpty()) rects_.push_back(r);
  }
  void collect(const QWidget& parent) {
    for (const QObject* o : parent.children()) {
      const auto* w = qobject_cast<const QWidget*>(o);
      if (!w || w->isWindow() || w->isHidden() || w == &balloon_) continue;
      if (const auto* other = qobject_cast<const AgentCharacter*>(w)) {
        add(other->geometry());  // the other characters' balloons
      } else if (const auto* area = qobject_cast<const QMdiArea*>(w)) {
        collectWorkWindow(*area);
      } else if (isControl(*w)) {
        add(shownRect(*w, host_));
      } else {
        collect(*w);
      }
    }
  }
  // The child window the nurse works in: its controls and its title bar.
  // The others lie behind it and may be covered.
  void collectWorkWindow(const QMdiArea& area) {
    const QMdiSubWindow* sub = area.currentSubWindow();
    if (!sub || sub->isHidden() || sub->isMinimized() || !sub->widget()) return;
    const QRect frame = shownRect(*sub, host_);
    add(QRect(frame.topLeft(), QSize(frame.width(), sub->widget()->geometry().top())) & frame);
    collect(*sub->widget());
  }

  const QWidget& host_;
  const AgentCharacter& balloon_;
  std::vector<QRect> rects_;
};

// The host's free cells: a grid of kCell pixels with the obstacles (and the
// clear space around them) marked, summed so that any rectangle of cells is
// tested at once.
class FreeGrid {
 public:
  FreeGrid(const QRect& bounds, const std::vector<QRect>& obstacles)
      : cols_((bounds.width() + kCell - 1) / kCell),
        rows_((bounds.height() + kCell - 1) / kCell),
        sums_((cols_ + 1) * (rows_ + 1), 0) {
    std::vector<int> taken(cols_ * rows_, 0);
    for (const QRect& o : obstacles) {
      const QRect r = o.adjusted(-kClear, -kClear, kClear, kClear) & bounds;
      if (r.isEmpty()) continue;
      for (int y = r.top() / kCell; y <= r.bottom() / kCell && y < rows_; ++y)
        for (int x = r.left() / kCell; x <= r.right() / kCell && x < cols_; ++x) taken[y * cols_ + x] = 1;
    }
    for (int y = 0; y < rows_; ++y)
      for (int x = 0; x < cols_; ++x)
        sums_[(y + 1) * (cols_ + 1) + x + 1] = taken[y * cols_ + x] + sums_[y * (cols_ + 1) + x + 1] +
                                               sums_[(y + 1) * (cols_ + 1) + x] - sums_[y * (cols_ + 1) + x];
  }

  // The spot for a balloon of this size inside the region that is free and
  // nearest the point, or none.
  std::optional<QPoint> nearest(const QSize& size, const QRect& region, const QPoint& to) const {
    const int w = (size.width() + kCell - 1) / kCell, h = (size.height() + kCell - 1) / kCell;
    const int left = (region.left() + kCell - 1) / kCell, top = (region.top() + kCell - 1) / kCell;
    const int right = (region.right() + 1) / kCell - w, bottom = (region.bottom() + 1) / kCell - h;
    std::optional<QPoint> best;
    qint64 bestDistance = 0;
    for (int y = top; y <= bottom && y + h <= rows_; ++y)
      for (int x = left; x <= right && x + w <= cols_; ++x) {
        if (taken(x, y, w, h)) continue;
        const QPoint at(x * kCell, y * kCell);
        const qint64 dx = at.x() - to.x(), dy = at.y() - to.y();
        if (!best || dx * dx + dy * dy < bestDistance) {
          best = at;
          bestDistance = dx * dx + dy * dy;
        }
      }
    return best;
  }

 private:
  bool taken(int x, int y, int w, int h) const {
    const auto sum = [this](int cx, int cy) { return sums_[cy * (cols_ + 1) + cx]; };
    return sum(x + w, y + h) - sum(x, y + h) - sum(x + w, y) + sum(x, y) > 0;
  }

  int cols_, rows_;
  std::vector<int> sums_;
};

}  // namespace

AgentCharacter::AgentCharacter(const QString& name, const QString& file, QWidget* host)
    : QFrame(host), name_(name), file_(file) {
  setObjectName(QStringLiteral("Agent1_") + name);
  setFrameShape(QFrame::Box);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 225));
  pal.setColor(QPalette::WindowText, Qt::black);
  setPalette(pal);
  lblName_ = make<QLabel>(this, QStringLiteral("lblName"), name.left(1).toUpper() + name.mid(1));
  QFont bold = lblName_->font();
  bold.setBold(true);
  lblName_->setFont(bold);
  lblSpeech_ = make<QLabel>(this, QStringLiteral("lblSpeech"));
  lblSpeech_->setWordWrap(true);
  box_ = new QBoxLayout(QBoxLayout::TopToBottom, this);
  box_->setContentsMargins(6, 3, 6, 3);
  box_->setSpacing(4);
  box_->addWidget(lblName_, 0, Qt::AlignTop | Qt::AlignLeft);
  box_->addWidget(lblSpeech_, 1);
  click_ = new QTimer(this);
  click_->setSingleShot(true);
  connect(click_, &QTimer::timeout, this, &AgentCharacter::PutAway);
  resize(shape(kWidth, false));
  hide();
}

QString AgentCharacter::balloonText() const {
  return speech_.join(QString());
}

QSize AgentCharacter::shape(int width, bool sideBySide) {
  box_->setDirection(sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
  return {width, box_->hasHeightForWidth() ? box_->totalHeightForWidth(width) : box_->totalSizeHint().height()};
}

// The lower right corner of the main window's area when it is clear; else
// the free part of the bars around the area (the toolbar's); else the clear
// spot of the area nearest that corner; else out of sight until one clears.
void AgentCharacter::Place() {
  QWidget* host = parentWidget();
  if (!host || !shown_) return;
  const auto* main = qobject_cast<const QMainWindow*>(host);
  const QRect area = main && main->centralWidget() ? main->centralWidget()->geometry() : host->rect();
  const FreeGrid grid(host->rect(), Obstacles(*host, *this).rects());

  const QSize standard = shape(kWidth, false);
  const QPoint corner(area.right() - 16 - standard.width(), area.bottom() - 8 - standard.height());
  const std::optional<QPoint> inArea = grid.nearest(standard, area, corner);
  std::optional<QRect> spot;
  bool sideBySide = false;
  if (inArea && (*inArea - corner).manhattanLength() <= 2 * kCell) spot = QRect(*inArea, standard);
  const QRect bars[] = {QRect(host->rect().topLeft(), QPoint(host->rect().right(), area.top() - 1)),
                        QRect(QPoint(host->rect().left(), area.bottom() + 1), host->rect().bottomRight())};
  for (const QRect& bar : bars)
    for (int width : kStripWidths) {
      if (spot || bar.height() <= 0) break;
      const QSize size = shape(width, true);
      if (const auto at = grid.nearest(size, bar, QPoint(bar.right() - size.width(), bar.top()))) {
        spot = QRect(*at, size);
        sideBySide = true;
      }
    }
  if (!spot && inArea) spot = QRect(*inArea, standard);
  shape(spot ? spot->width() : kWidth, sideBySide);
  if (!spot) {
    QFrame::hide();  // waits for room
    return;
  }
  setGeometry(*spot);
  QFrame::show();
  raise();
}

void AgentCharacter::Show() {
  requests_.append(QStringLiteral("Show"));
  shown_ = true;
  Place();
}

void AgentCharacter::Hide() {
  requests_.append(QStringLiteral("Hide"));
  shown_ = false;
  click_->stop();
  hide();
}

void AgentCharacter::Stop() {
  requests_.append(QStringLiteral("Stop"));
  speech_.clear();
  lblSpeech_->clear();
}

void AgentCharacter::Play(const QString& animation) {
  requests_.append(QStringLiteral("Play ") + animation);
  lastAnimation_ = animation;
  speech_.clear();
  lblSpeech_->clear();
}

void AgentCharacter::Speak(const QString& text) {
  requests_.append(QStringLiteral("Speak ") + text);
  speech_.append(text);
  lblSpeech_->setText(balloonText());
  Place();  // a longer text needs its room
}

void AgentCharacter::setLanguageID(int id) {
  requests_.append(QStringLiteral("LanguageID %1").arg(id));
  languageId_ = id;
}

void AgentCharacter::PutAway() {
  if (!shown_) return;
  shown_ = false;
  click_->stop();
  speech_.clear();
  lblSpeech_->clear();
  hide();
  emit putAway(name_);
}

void AgentCharacter::mousePressEvent(QMouseEvent* event) {
  event->accept();
  doubleClicking_ = false;  // a double click's second press comes as the double click
}

// The click waits to see whether it is the first of a double click, which
// opens the character's window instead.
void AgentCharacter::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) return;
  if (doubleClicking_)
    doubleClicking_ = false;  // the end of the double click
  else
    click_->start(QApplication::doubleClickInterval());
}

void AgentCharacter::mouseDoubleClickEvent(QMouseEvent* event) {
  event->accept();
  click_->stop();
  doubleClicking_ = true;
  emit doubleClicked(name_);
}

Agent::Agent(QWidget* host) : QObject(host), host_(host) {
  setObjectName(QStringLiteral("Agent1"));
  qApp->installEventFilter(this);
}

AgentCharacter* Agent::find(const QString& name) const {
  for (const QPointer<AgentCharacter>& c : characters_)
    if (c && c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

AgentCharacter& Agent::Load(const QString& name, const QString& file) {
  Unload(name);
  auto* c = new AgentCharacter(name, file, host_);
  connect(c, &AgentCharacter::doubleClicked, this, &Agent::DblClick);
  connect(c, &AgentCharacter::putAway, this, &Agent::PutAway);
  characters_.append(c);
  return *c;
}

void Agent::Unload(const QString& name) {
  AgentCharacter* c = find(name);
  if (!c) return;
  characters_.removeAll(c);
  c->hide();
  c->deleteLater();
}

AgentCharacter& Agent::Characters(const QString& name) const {
  if (AgentCharacter* c = find(name)) return *c;
  throw std::runtime_error("The character \"" + name.toStdString() + "\" is not loaded.");
}

bool Agent::anyShown() const {
  for (const QPointer<AgentCharacter>& c : characters_)
    if (c && c->isShown()) return true;
  return false;
}

// Once the events of the moment are handled, every shown balloon finds its
// spot again.
void Agent::PlaceLater() {
  if (placing_) return;
  placing_ = true;
  QTimer::singleShot(0, this, [this] {
    placing_ = false;
    for (const QPointer<AgentCharacter>& c : characters_)
      if (c && c->isShown()) c->Place();
  });
}

// Watches every window while a balloon is shown: a window shown, hidden,
// moved or resized (a dialog opening, a tab changing its page) sends the
// balloons to their spots again; Esc in the main window puts them away
// before it reaches the window's own keys.
bool Agent::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      const auto* w = qobject_cast<QWidget*>(watched);
      if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !w || w->window() != host_)
        return false;
      // A window inside the main one whose Esc closes it keeps the key: one
      // Esc closes it, the balloon staying up.
      for (const QWidget* p = w; p && p != host_; p = p->parentWidget())
        if (auto* form = qobject_cast<const Form*>(p); form && form->answersEscape()) return false;
      // Only a balloon in sight takes the key; one waiting for room does not.
      bool putAway = false;
      for (const QPointer<AgentCharacter>& c : characters_)
        if (c && c->isShown() && c->isVisible()) {
          c->PutAway();
          putAway = true;
        }
      return putAway;
    }
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange: {
      const auto* w = qobject_cast<QWidget*>(watched);
      if (!w || qobject_cast<const AgentCharacter*>(w) ||
          (w->parentWidget() && qobject_cast<const AgentCharacter*>(w->parentWidget())))
        return false;
      if (anyShown()) PlaceLater();
      return false;
    }
    default:
      return false;
  }
}

}  // namespace ui
