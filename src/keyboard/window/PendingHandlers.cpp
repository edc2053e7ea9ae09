// Handlers of the keyboard window's controls that the input, behaviour, labels and
// notes features fill in as they land; until then each does nothing, and a MouseDown
// or MouseUp returns false so the key keeps its ordinary click. Move a body out of this
// file into the feature's own folder when you write it.

#include "app/Finestra1.h"

void Finestra1::Tasto_MouseEnter(bottone*) {}
void Finestra1::Tasto_MouseExit(bottone*) {}
bool Finestra1::Tasto_MouseDown(bottone*, int, int) { return false; }
bool Finestra1::Tasto_MouseUp(bottone*, int, int) { return false; }
void Finestra1::Tasto_Action(bottone*) {}
void Finestra1::TastoLock_MouseExit() {}
void Finestra1::TastoLock_MouseEnter() {}
void Finestra1::TastoLock_Action() {}
void Finestra1::TastoShift1_MouseExit() {}
void Finestra1::TastoShift1_MouseEnter() {}
void Finestra1::TastoShift1_Action() {}
void Finestra1::TastoTab_MouseExit() {}
void Finestra1::TastoTab_MouseEnter() {}
void Finestra1::TastoTab_Action() {}
void Finestra1::TastoDel_MouseExit() {}
void Finestra1::TastoDel_MouseEnter() {}
void Finestra1::TastoDel_Action() {}
bool Finestra1::TastoDel_MouseDown(int, int) { return false; }
bool Finestra1::TastoDel_MouseUp(int, int) { return false; }
void Finestra1::TastoRet_MouseExit() {}
void Finestra1::TastoRet_MouseEnter() {}
void Finestra1::TastoRet_Action() {}
bool Finestra1::TastoRet_MouseDown(int, int) { return false; }
bool Finestra1::TastoRet_MouseUp(int, int) { return false; }
void Finestra1::TastoShift2_MouseExit() {}
void Finestra1::TastoShift2_MouseEnter() {}
void Finestra1::TastoShift2_Action() {}
void Finestra1::TastoSpazio_MouseExit() {}
void Finestra1::TastoSpazio_MouseEnter() {}
void Finestra1::TastoSpazio_Action() {}
bool Finestra1::TastoSpazio_MouseDown(int, int) { return false; }
bool Finestra1::TastoSpazio_MouseUp(int, int) { return false; }
void Finestra1::TastoEnt_MouseExit() {}
void Finestra1::TastoEnt_MouseEnter() {}
void Finestra1::TastoEnt_Action() {}
bool Finestra1::TastoEnt_MouseUp(int, int) { return false; }
bool Finestra1::TastoEnt_MouseDown(int, int) { return false; }
void Finestra1::TastoContr1_MouseExit() {}
void Finestra1::TastoContr1_MouseEnter() {}
void Finestra1::TastoContr1_Action() {}
void Finestra1::TastoOpt1_MouseExit() {}
void Finestra1::TastoOpt1_MouseEnter() {}
void Finestra1::TastoOpt1_Action() {}
void Finestra1::TastoCom1_MouseExit() {}
void Finestra1::TastoCom1_MouseEnter() {}
void Finestra1::TastoCom1_Action() {}
void Finestra1::CampoTesto_TextChange() {}
bool Finestra1::TastoSU_MouseUp(int, int) { return false; }
bool Finestra1::TastoSU_MouseDown(int, int) { return false; }
void Finestra1::TastoSU_MouseExit() {}
void Finestra1::TastoSU_MouseEnter() {}
void Finestra1::TastoSU_Action() {}
bool Finestra1::TastoGIU_MouseUp(int, int) { return false; }
bool Finestra1::TastoGIU_MouseDown(int, int) { return false; }
void Finestra1::TastoGIU_MouseExit() {}
void Finestra1::TastoGIU_MouseEnter() {}
void Finestra1::TastoGIU_Action() {}
bool Finestra1::TastoDESTRA_MouseUp(int, int) { return false; }
bool Finestra1::TastoDESTRA_MouseDown(int, int) { return false; }
void Finestra1::TastoDESTRA_MouseExit() {}
void Finestra1::TastoDESTRA_MouseEnter() {}
void Finestra1::TastoDESTRA_Action() {}
bool Finestra1::TastoSINISTRA_MouseUp(int, int) { return false; }
bool Finestra1::TastoSINISTRA_MouseDown(int, int) { return false; }
void Finestra1::TastoSINISTRA_MouseExit() {}
void Finestra1::TastoSINISTRA_MouseEnter() {}
void Finestra1::TastoSINISTRA_Action() {}
void Finestra1::TastoEspandiNumerico_MouseEnter() {}
void Finestra1::TastoEspandiNumerico_MouseExit() {}
void Finestra1::TastoEspandiNumerico_Action() {}
bool Finestra1::TastoEspandiNumerico_MouseUp(int, int) { return false; }
bool Finestra1::TastoEspandiNumerico_MouseDown(int, int) { return false; }
void Finestra1::TastoOpt2_MouseExit() {}
void Finestra1::TastoOpt2_MouseEnter() {}
void Finestra1::TastoOpt2_Action() {}
void Finestra1::TastoCom2_MouseExit() {}
void Finestra1::TastoCom2_MouseEnter() {}
void Finestra1::TastoCom2_Action() {}
void Finestra1::TastoContr2_MouseExit() {}
void Finestra1::TastoContr2_MouseEnter() {}
void Finestra1::TastoContr2_Action() {}
void Finestra1::tastoCopia_MouseExit() {}
void Finestra1::tastoCopia_MouseEnter() {}
void Finestra1::tastoCopia_Action() {}
void Finestra1::tastoSelTutto_MouseExit() {}
void Finestra1::tastoSelTutto_MouseEnter() {}
void Finestra1::tastoSelTutto_Action() {}
bool Finestra1::TastoLabel_MouseDown(int, int) { return false; }
void Finestra1::TastoLabel_MouseExit() {}
void Finestra1::TastoLabel_MouseEnter() {}
void Finestra1::TastoLabel_Action() {}
void Finestra1::TastoPREF_MouseExit() {}
void Finestra1::TastoPREF_MouseEnter() {}
void Finestra1::TastoPREF_Action() {}
void Finestra1::tastoIncolla_MouseExit() {}
void Finestra1::tastoIncolla_MouseEnter() {}
void Finestra1::tastoIncolla_Action() {}
void Finestra1::tastoTaglia_MouseExit() {}
void Finestra1::tastoTaglia_MouseEnter() {}
void Finestra1::tastoTaglia_Action() {}
void Finestra1::FrecciaAppunti_Action() {}
void Finestra1::tastoLeggi_Action() {}
void Finestra1::TastoEsc_MouseEnter() {}
void Finestra1::TastoEsc_Action() {}
void Finestra1::TastoEsc_MouseExit() {}
void Finestra1::TastoZoom_MouseExit() {}
void Finestra1::TastoZoom_MouseEnter() {}
void Finestra1::TastoZoom_Action() {}
void Finestra1::TastoDashboard_MouseExit() {}
void Finestra1::TastoDashboard_MouseEnter() {}
void Finestra1::TastoDashboard_Action() {}
void Finestra1::TimerAutoClick_Action() {}
void Finestra1::TimerAutoClickTastiSpeciali_Action() {}
void Finestra1::TimerAutoClickTastiModificatori_Action() {}
void Finestra1::TimerMultiClick_Action() {}
void Finestra1::TimerRitardoInizioMultiClick_Action() {}
void Finestra1::TimerLayout_Action() {}
void Finestra1::TimerAutoClickPreferenze_Action() {}
void Finestra1::TimerAngolo_Action() {}
void Finestra1::TimerAutoClickCopyPaste_Action() {}
