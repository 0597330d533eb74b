#include "app/how_to_play.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/box_follower.h"
#include "app/dialogs_box.h"
#include "app/how_to_play_accessible.h"
#include "app/table_zoom.h"

namespace quillmoor {

namespace {

// The window's size at zoom 1, in designed pixels: most of the table, so
// that it covers the table but little else.
constexpr QSize kDesignedSize(480, 420);
// Never more of the screen than this, so that its frame fits too.
constexpr qreal kMostOfScreen = 0.9;

}  // namespace

HowToPlayBlock::HowToPlayBlock(int number, const HelpBlock& block, QObject* parent)
    : QObject(parent), number_(number), heading_(block.heading), text_(block.line()) {
  setObjectName(QStringLiteral("how_to_play_block_%1").arg(number));
}

HowToPlayBrowser::HowToPlayBrowser(const std::vector<HelpBlock>& blocks, QWidget* parent)
    : QTextBrowser(parent) {
  install_how_to_play_accessible_factory();
  setObjectName(QStringLiteral("how_to_play_text"));
  setTabChangesFocus(true);
  // The text is written once and only respaced after: nothing to undo.
  document()->setUndoRedoEnabled(false);
  write(blocks);
  if (!blocks.empty()) setAccessibleName(blocks.front().text);
}

// One block of the document for each block of the help. A line of the Keys
// or Menus section shows its term in bold.
void HowToPlayBrowser::write(const std::vector<HelpBlock>& blocks) {
  QTextCursor cursor(document());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const HelpBlock& block = blocks[i];
    QTextBlockFormat level;
    level.setHeadingLevel(block.heading);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    if (block.heading != 0) {
      plain = bold;
      plain.setProperty(QTextFormat::FontSizeAdjustment, block.heading == 1 ? 2 : 1);
    }
    if (i == 0)
      cursor.setBlockFormat(level);
    else
      cursor.insertBlock(level);
    const QString shown = block.line();
    const qsizetype term_at = block.term.isEmpty() ? -1 : shown.indexOf(block.term);
    if (term_at < 0) {
      cursor.insertText(shown, plain);
    } else {
      cursor.insertText(shown.left(term_at), plain);
      cursor.insertText(block.term, bold);
      cursor.insertText(shown.mid(term_at + block.term.size()), plain);
    }
    blocks_.append(new HowToPlayBlock(static_cast<int>(i), block, this));
  }
  space_for_font();
  moveCursor(QTextCursor::Start);
}

// Spaced by the font's line height, so that the spacing grows with the zoom:
// a line before each heading but the first, half a line after each block.
void HowToPlayBrowser::space_for_font() {
  const int line = fontMetrics().height();
  document()->setDocumentMargin(line / 2.0);
  QTextCursor cursor(document());
  for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
    QTextBlockFormat spacing = block.blockFormat();
    spacing.setTopMargin(spacing.headingLevel() != 0 && block != document()->begin() ? line : 0);
    spacing.setBottomMargin(line / 2.0);
    cursor.setPosition(block.position());
    cursor.setBlockFormat(spacing);
  }
}

// The spacing follows the font the window gives the text.
void HowToPlayBrowser::changeEvent(QEvent* event) {
  QTextBrowser::changeEvent(event);
  if (event->type() == QEvent::FontChange) space_for_font();
}

QRect HowToPlayBrowser::block_in_viewport(const HowToPlayBlock& block) const {
  const QTextBlock text = document()->findBlockByNumber(block.number());
  const QRectF laid = document()->documentLayout()->blockBoundingRect(text);
  return laid.toAlignedRect().translated(-horizontalScrollBar()->value(),
                                         -verticalScrollBar()->value());
}

QRect HowToPlayBrowser::block_on_screen(const HowToPlayBlock& block) const {
  const QRect shown = block_in_viewport(block) & viewport()->rect();
  if (shown.isEmpty()) return {};
  return {viewport()->mapToGlobal(shown.topLeft()), shown.size()};
}

const HowToPlayBlock* HowToPlayBrowser::block_at_top() const {
  const int number = cursorForPosition(QPoint(0, 0)).blockNumber();
  return number >= 0 && number < blocks_.size() ? blocks_[number] : nullptr;
}

void HowToPlayBrowser::scroll_to(const HowToPlayBlock& block) {
  const QRect at = block_in_viewport(block);
  verticalScrollBar()->setValue(verticalScrollBar()->value() + at.top());
}

HowToPlayDialog::HowToPlayDialog(const BoxHost& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      zoom_(host.box_zoom()),
      focused_before_(parent != nullptr ? parent->window()->focusWidget() : nullptr) {
  setObjectName(QStringLiteral("how_to_play"));
  setAttribute(Qt::WA_DeleteOnClose);
  setFont(reading_font(zoom_));
  const std::vector<HelpBlock> blocks = HowToPlayText::blocks();
  setWindowTitle(blocks.front().text);

  auto* layout = new QVBoxLayout(this);
  browser_ = new HowToPlayBrowser(blocks, this);
  layout->addWidget(browser_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The program's own word, as in the Hall of Fame box: it is there in every
  // language the program speaks, also where Qt's translations are missing.
  QPushButton* close = buttons->button(QDialogButtonBox::Close);
  close->setObjectName(QStringLiteral("butHowToPlayClose"));
  close->setText(tr("&Close"));
  close->setAutoDefault(false);

  resize(size_at(zoom_));
  browser_->setFocus(Qt::OtherFocusReason);
  if (parent != nullptr) new BoxFollower(*this, *parent->window(), [this] { follow_table(); });
}

// The text is read, not played: the desktop's own font for reading, at the
// table's zoom.
QFont HowToPlayDialog::reading_font(qreal zoom) {
  return scaled_font(QApplication::font(), zoom);
}

QSize HowToPlayDialog::size_at(qreal zoom) const {
  const QRect room =
      (parentWidget() != nullptr ? parentWidget()->screen() : QApplication::primaryScreen())
          ->availableGeometry();
  const QSize most = (QSizeF(room.size()) * kMostOfScreen).toSize();
  return (QSizeF(kDesignedSize) * zoom).toSize().boundedTo(most);
}

// A new zoom redraws the text at it, from the same place, in a window of the
// size it opens at for that zoom; a window only moved keeps the size the
// player gave it.
void HowToPlayDialog::follow_table() {
  const qreal zoom = host_.box_zoom();
  if (zoom != zoom_) {
    zoom_ = zoom;
    const HowToPlayBlock* top =
        browser_->verticalScrollBar()->value() == 0 ? nullptr : browser_->block_at_top();
    setFont(reading_font(zoom));
    resize(size_at(zoom));
    if (top != nullptr) browser_->scroll_to(*top);
  }
  place_over_table(*this, host_.table_on_screen());
}

// The window takes the keyboard as it opens, also where the window system
// does not hand it over by itself.
void HowToPlayDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  place_over_table(*this, host_.table_on_screen());
  activateWindow();
}

// Where the window system leaves the table's window inactive, the focus
// would not come back of itself.
void HowToPlayDialog::done(int result) {
  QDialog::done(result);
  if (parentWidget() != nullptr) parentWidget()->window()->activateWindow();
  if (focused_before_ != nullptr) focused_before_->setFocus(Qt::OtherFocusReason);
}

}  // namespace quillmoor
