#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class clsResize;

// The program's spine: every variable that outlives a screen, and the start-up
// and shared procedures. Tables are indexed from 1; index 0 stays empty.
namespace Modulo1 {

using Integer = std::int16_t;

extern std::array<QString, 13> Colori;
extern std::array<QString, 6> Oggetti;
extern Integer NumeroVoce;
extern Integer Velocita;
extern Integer TipoVoce;
extern Integer Esatti;
extern Integer Errati;
extern Integer Estratto1;
extern Integer Estratto2;
extern Integer Estratto3;
extern QString Complimento;
extern QString FileImpostazioni;
extern std::shared_ptr<clsResize> objResize;

void Main();
void MostraInformazioni();
void ScegliComplimento();
void CaricaParole();
bool EsisteFile(const QString& path);
void LeggiImpostazioni();
// Returns false when the file could not be written; the old file is then kept.
bool SalvaImpostazioni();
void CreaCartellaImpostazioni();

// The settings folder: C:\ImpostazioniProgrammiPelut on Windows, a folder of
// that name in the user's configuration folder elsewhere.
QString SettingsFolder();
QString ReadmePath();
// jpg/<object><colour>.jpg beside the executable.
QString PictureFile(int object, int colour);
// The colour's name, one blank, the object's name.
QString WordCaption(int colour, int object);
// A counter as a label shows it: a sign position, then the digits.
QString CounterText(int value);
// A counter one higher; it stops at the largest 16-bit value instead of
// turning negative.
Integer Raised(Integer counter);

// Back to the state at program start, for tests.
void Reset();

}  // namespace Modulo1
