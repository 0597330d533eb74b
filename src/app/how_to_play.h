// Help > How to Play: the rules, the keys and the menus in a window of their
// own, over the table and at its zoom. The window is modal to the table, so
// the game cannot move on unseen behind it, and Escape closes it; the focus
// then goes back to the control that had it.
#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>
#include <QTextBrowser>
#include <vector>

#include "app/how_to_play_text.h"

namespace quillmoor {

class BoxHost;

// A block of the text as a screen reader finds it: a heading or a
// paragraph. It has no widget of its own; its reader object reads the
// browser's document.
class HowToPlayBlock : public QObject {
  Q_OBJECT
 public:
  HowToPlayBlock(int number, const HelpBlock& block, QObject* parent);
  int number() const { return number_; }  // the block's number in the document
  int heading() const { return heading_; }
  const QString& text() const { return text_; }

 private:
  int number_;
  int heading_;
  QString text_;
};

// The text, one block of the document for each block of the help; a reader
// finds a document, named by its title, made of headings and paragraphs.
class HowToPlayBrowser : public QTextBrowser {
  Q_OBJECT
 public:
  HowToPlayBrowser(const std::vector<HelpBlock>& blocks, QWidget* parent);

  const QList<HowToPlayBlock*>& blocks() const { return blocks_; }
  // Where the block lies on the screen; empty when it is scrolled out of
  // sight.
  QRect block_on_screen(const HowToPlayBlock& block) const;
  QRect block_in_viewport(const HowToPlayBlock& block) const;
  // The block at the top of the text's view.
  const HowToPlayBlock* block_at_top() const;
  void scroll_to(const HowToPlayBlock& block);

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void write(const std::vector<HelpBlock>& blocks);
  void space_for_font();

  QList<HowToPlayBlock*> blocks_;
};

class HowToPlayDialog : public QDialog {
  Q_OBJECT
 public:
  // The text is drawn at the host's zoom, the window sized for it, centred
  // on the host's table and kept on the screen; while open it follows the
  // parent's window, as the message boxes do, and the window's own keys
  // (F11) work in it. It deletes itself once closed. The host must outlive
  // it.
  HowToPlayDialog(const BoxHost& host, QWidget* parent);

  HowToPlayBrowser* browser() const { return browser_; }

 protected:
  void showEvent(QShowEvent* event) override;
  void done(int result) override;

 private:
  static QFont reading_font(qreal zoom);
  QSize size_at(qreal zoom) const;
  void follow_table();

  const BoxHost& host_;
  qreal zoom_;
  HowToPlayBrowser* browser_;
  // The control of the table's window that had the focus, or last had it
  // when a menu of that window opened this one.
  QPointer<QWidget> focused_before_;
};

}  // namespace quillmoor
