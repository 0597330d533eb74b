#include "app/how_to_play.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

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
  write(blocks);
  if (!blocks.empty()) setAccessibleName(blocks.front().text);
}

// One block of the document for each block of the help, spaced by the
// font's line height so that the spacing grows with the zoom. A line of
// the Keys or Menus section shows its term in bold.
void HowToPlayBrowser::write(const std::vector<HelpBlock>& blocks) {
  const int line = fontMetrics().height();
  document()->setDocumentMargin(line / 2.0);
  QTextCursor cursor(document());
  for (std::size_t i = 0; i < blocks.size(); ++i) {
    const HelpBlock& block = blocks[i];
    QTextBlockFormat spacing;
    spacing.setHeadingLevel(block.heading);
    spacing.setTopMargin(block.heading != 0 && i != 0 ? line : 0);
    spacing.setBottomMargin(line / 2.0);
    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    if (block.heading != 0) {
      plain = bold;
      plain.setProperty(QTextFormat::FontSizeAdjustment, block.heading == 1 ? 2 : 1);
    }
    if (i == 0)
      cursor.setBlockFormat(spacing);
    else
      cursor.insertBlock(spacing);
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
  moveCursor(QTextCursor::Start);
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

void HowToPlayBrowser::scroll_to(const HowToPlayBlock& block) {
  const QRect at = block_in_viewport(block);
  verticalScrollBar()->setValue(verticalScrollBar()->value() + at.top());
}

HowToPlayDialog::HowToPlayDialog(const BoxHost& host, QWidget* parent)
    : QDialog(parent),
      host_(host),
      focused_before_(parent != nullptr ? parent->window()->focusWidget() : nullptr) {
  setObjectName(QStringLiteral("how_to_play"));
  setAttribute(Qt::WA_DeleteOnClose);
  const qreal zoom = host.box_zoom();
  // The text is read, not played: the desktop's own font for reading, at
  // the table's zoom.
  setFont(scaled_font(QApplication::font(), zoom));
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

  const QRect room =
      (parent != nullptr ? parent->screen() : QApplication::primaryScreen())->availableGeometry();
  const QSize most = (QSizeF(room.size()) * kMostOfScreen).toSize();
  resize((QSizeF(kDesignedSize) * zoom).toSize().boundedTo(most));
  browser_->setFocus(Qt::OtherFocusReason);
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
