#pragma once
// The keyboard's settings: what the preferences file keeps, as typed values. On/off
// settings are bools, word choices are enums, numbers are ints kept within their ranges
// by the file's reader. The words the file uses for them ("acceso", "spento", "Hide",
// "nessuno" ...) are converted in keyboard/settings/Settings.cpp and nowhere else.
//
// A new keyboard window starts with these first values; the open sequence then fills
// them from the preferences file, or gives the first-start values
// (keyboard/window/PreferencesFile.h).

#include <QString>

#include "keyboard/settings/Style.h"

// What the close box does (line 39: "Close" or "Hide").
enum class CloseBoxAction { Close, Hide };

// The gap between keys (line 51: "nessuno", "piccolo", "medio", "grande").
enum class KeyGap { None, Small, Medium, Large };

struct Settings {
  // Keys, sounds and speech.
  bool AutoClick = false;       // dwell clicking
  bool MultiClick = false;      // key repeat
  bool EvidenziaTasto = false;  // hover highlight
  bool SuonoTasto = false;      // click sound
  int volumeclick = 0;          // 0..100
  QString SuonoONOFF;           // sound names
  QString SuonoCOPYPASTE;
  QString SuonoPREFZOOM;
  bool Parla = false;  // speak typed keys

  // Transparency.
  bool TrasparenzaAttiva = false;
  int LivelloTrasparenza = 0;  // 0 opaque .. 240
  bool TrasparenzaGraduale = false;
  bool TrasparenzaFinRidotte = false;
  int LivelloTrasparenzaFinRidotte = 0;  // 0..95

  // Mini window.
  bool EffettoScomparsa = false;  // self-minimising keyboard
  bool EffettoComparsa = false;   // self-maximising keyboard
  bool Fin2Libera = false;        // the mini window keeps its own position
  int Fin2Top = 0;
  int Fin2Left = 0;
  int Finestra2size = 0;  // 3..6
  int Fin2Width = 0;
  int Fin2Height = 0;

  // Long-press secondary click.
  bool MenuContestualiAttivi = false;
  bool MenuContestualiSoloFinder = false;  // only over the file manager
  int TempoMenuContestuali = 0;            // ticks of 200 ms
  int TolleranzaMenu = 0;                  // pixels

  // The keyboard window.
  KeyboardStyle style = KeyboardStyle::Extended;  // line 3: "estesa", "standard" ...
  bool ToolbarAttiva = false;
  CloseBoxAction FunzioneCloseButton = CloseBoxAction::Close;
  bool TastieraDentroSchermo = false;
  bool FinestraCollassabile = false;
  bool MostraCollapsebox = false;
  bool MostraMaximize = false;
  bool MostraInTuttiSpaces = false;     // on every workspace
  bool MostraInFullScreenMode = false;  // over full-screen windows
  bool TastoZoomEnabled = false;
  bool StatusItemOA = false;  // the tray item
  int DashTop = 0;
  int DashLeft = 0;
  int AltezzaFinAppunti = 0;  // window height with the notes open

  // Appearance, confirmations, labels and kiosk mode.
  bool TastiTreD = false;
  KeyGap TipoSpazioTasti = KeyGap::None;
  bool UsaSimboli = false;
  bool AvvisoZoomDisattivato = false;
  bool AvvisoQuitDisattivato = false;
  bool AvvisoCancelCloseDisattivato = false;
  QString GruppoSel;  // selected label group, "none" or empty for none
  bool KioskMode = false;
};

// The file's words for the typed values, both ways. Reading is strict: only "acceso" is
// on, any other text (empty, "Acceso", "spento ", a shifted line) is off; a word choice
// that is not one of its words reads as its first value.
namespace settings {

QString flagWord(bool on);
bool readFlag(const QString& word);

QString closeBoxWord(CloseBoxAction action);
CloseBoxAction readCloseBox(const QString& word);

QString keyGapWord(KeyGap gap);
KeyGap readKeyGap(const QString& word);
// The gap in pixels for a keyboard `width` pixels wide.
int keyGapPixels(KeyGap gap, int width);

}  // namespace settings
