// The main window: the title screen, the table and the menu. It owns the game
// and shows it through the GameDisplay seam; every click and menu command
// becomes a call of the game library.
#pragma once

#include <QMainWindow>
#include <memory>

#include "app/auto_size_label.h"
#include "app/card_faces.h"
#include "app/card_image.h"
#include "app/computer_pace.h"
#include "app/deck_shelf.h"
#include "app/dialogs.h"
#include "app/dialogs_box.h"
#include "app/hall_of_fame.h"
#include "app/settings_store.h"
#include "app/table_accessibility_model.h"
#include "app/table_focus.h"
#include "app/table_zoom.h"
#include "app/window_fitting.h"
#include "game/game.h"
#include "game/game_display.h"
#include "game/random_source.h"

class QAction;
class QCloseEvent;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

namespace quillmoor {

class CardFacesMenu;
class ComputerPaceMenu;

inline constexpr int kCardImages = kSeats * kSlots;

inline QRect rect_of(const TRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}

// What the program and its tests choose when they make the window.
struct WindowSetup {
  // Where the choices and the Hall of Fame last; it must outlive the window.
  // With none they last as long as the window.
  SettingsStore* settings = nullptr;
  // Where the card decks offered are looked for.
  QString deck_folder = default_deck_folder();
  // The computer seats' paces take their times multiplied by this.
  double pace_time_scale = 1.0;
};

class TfrmMain : public QMainWindow, public GameDisplay, public BoxHost {
  Q_OBJECT
 public:
  // The window keeps references to both; they must outlive it.
  TfrmMain(RandomSource& random, Dialogs& dialogs, const WindowSetup& setup = {},
           QWidget* parent = nullptr);
  TfrmMain(const TfrmMain&) = delete;
  TfrmMain& operator=(const TfrmMain&) = delete;

  // The program's name as the window shows it, in the player's language.
  static QString window_caption();

  Game& game() { return game_; }
  const Game& game() const { return game_; }
  // What lasts from one run to the next; the menus of other settings read
  // and set it here.
  SettingsStore& settings() { return settings_; }
  // The controls of the table: card_images 1..52, table_images 1..5,
  // name_labels and info_labels 1..4.
  CardImage* card_image(int k) const { return card_images_[k]; }
  CardImage* table_image(int i) const { return table_images_[i]; }
  AutoSizeLabel* name_label(Seat seat) const { return name_labels_[seat]; }
  AutoSizeLabel* info_label(int i) const { return info_labels_[i]; }

  // The faces the cards are drawn with: "designed", or the folder name of an
  // installed deck. An id of no deck that can be drawn leaves the cards as
  // designed, said once on stderr.
  void set_card_faces(const QString& deck_id);
  QString card_faces() const;

  // The table's zoom: 1 at the designed size.
  const TableZoom& zoom() const { return zoom_; }

  // The window's message boxes are drawn at the table's zoom, over the table.
  qreal box_zoom() const override { return zoom_.zoom(); }
  QRect table_on_screen() const override;

  // The seam the game calls.
  void init_areas() override;
  void place_centre_images() override;
  void show_seat_labels(Seat seat) override;
  void update_play_screen(Seat seat, Slot slot) override;
  void update_playmenu() override;
  void update_menus() override;
  void show_message(const Notice& notice) override;
  void hide_table() override;

  void draw_cards(Seat seat, Slot slot);
  void display_info();

  // Handlers of the window's controls and menu.
  void butStartPlayClick();
  void butPlayClick();
  void butPassClick();
  void butContClick();
  void on_card_click(int tag);
  void mnuOptionsCheatClick();
  void butHelpClick();
  void mnuHelpBugsClick();
  void mnuHelpHintClick();
  void mnuHelpHowToPlayClick();
  void mnuFileExitClick();
  void butHOFClick();
  void toggle_full_screen();

  // Options > Computer seats. set_pace restores a choice, as from saved
  // settings, without pace_chosen; an unknown value changes nothing.
  void set_pace(ComputerPace pace);
  ComputerPace pace() const { return clock_->pace(); }

 signals:
  // The player chose another pace in the menu.
  void pace_chosen(ComputerPace pace);
  // The player chose other card faces from the menu; deck_id as card_faces()
  // gives it.
  void card_faces_chosen(const QString& deck_id);

 protected:
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void apply_settings();
  void apply_menu_settings();
  void note_game_mode();
  void update_hall_of_fame_button();
  static QString cheat_caption(bool on);
  void create_window();
  void create_title_panel();
  void create_main_menu_panel();
  void create_play_panel();
  void create_menu();
  void create_computer_seat_clock(double time_scale);
  void choose_pace(ComputerPace pace);
  void FormCreate();
  void make_control_arrays();
  void update_panels();
  QRect title_extent() const;
  QRect table_extent() const;
  void create_full_screen_key();
  void draw_centre();
  void mark_to_move(QLabel* name_label, bool to_move);
  void pick_card_faces(const QString& deck_id);

  // A command of the table runs to its end, message boxes included, before
  // the table takes its next input: input that arrives meanwhile (a click
  // queued behind the Return that closes a box) is dropped, not nested.
  template <class Command>
  void run_command(Command command) {
    if (command_running_) return;
    command_running_ = true;
    clock_->command_started();
    const bool humans_turn = game_.human_to_move();
    accessibility_->before_command();
    command();
    if (!humans_turn && game_.human_to_move()) game_watch_.person_to_move();
    command_running_ = false;
    accessibility_->after_command();
    focus_->place_focus(game_.human_to_move() != humans_turn);
    clock_->command_ended();
  }
  bool table_key(QObject* watched, const QKeyEvent* key);
  void press_if_enabled(QPushButton* button);
  CardImage* hand_card(Slot slot) const { return card_images_[kSlots * (kHumanSeat - 1) + slot]; }
  void show_tip_above(QPushButton* button);

  Game game_;
  Dialogs& dialogs_;
  CardFaces faces_;
  // The window's own store when it was given none.
  std::unique_ptr<SettingsStore> own_settings_;
  SettingsStore& settings_;
  GameWatch game_watch_;
  bool was_in_play_ = false;
  TableZoom zoom_;
  WindowFitting fitting_{*this, zoom_};

  QWidget* client_ = nullptr;
  CardImage* imgOrigCard_ = nullptr;
  QFrame* pnlTitle_ = nullptr;
  QFrame* grpMainMenu_ = nullptr;
  QFrame* grpPlayMenu_ = nullptr;
  QPushButton* butHelp_ = nullptr;
  QPushButton* butHOF_ = nullptr;
  QPushButton* butStartPlay_ = nullptr;
  QPushButton* butPlay_ = nullptr;
  QPushButton* butPass_ = nullptr;
  QPushButton* butCont_ = nullptr;
  QAction* mnuOptionsCheat_ = nullptr;
  ComputerPaceMenu* pace_menu_ = nullptr;
  ComputerSeatClock* clock_ = nullptr;
  CardFacesMenu* faces_menu_ = nullptr;
  bool command_running_ = false;
  // What each screen draws, in designed pixels of the client area; the table's
  // is known once it is laid out.
  QRect title_extent_;
  QRect table_extent_;
  std::unique_ptr<TableFocus> focus_;
  TableAccessibilityModel* accessibility_ = nullptr;

  OneBased<CardImage*, kCardImages> card_images_;
  OneBased<CardImage*, kMaxSetSize> table_images_;
  OneBased<AutoSizeLabel*, kSeats> name_labels_;
  OneBased<AutoSizeLabel*, kSeats> info_labels_;
};

}  // namespace quillmoor
