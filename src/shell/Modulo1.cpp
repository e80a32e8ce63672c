/*
 * Starts the program and holds the state its screens share: word tables, voice settings, counters,
 * drawn numbers and the last praise. Main takes the single-copy lock first, then fixes the
 * settings path, seeds the generator, reads the settings and fills the tables, and shows the first
 * screen last. The path must be set before settings are read or saved, and the tables filled
 * before captions or picture paths are built from them.
 */
#include "shell/Modulo1.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <limits>

#include "shell/AppSettings.h"
#include "shell/Random.h"
#include "shell/Readme.h"
#include "shell/ScriptingFileSystem.h"
#include "shell/SettingsFile.h"
#include "shell/SingleInstance.h"
#include "shell/controls/MessageBoxes.h"
#include "shell/layout/clsResize.h"
#include "shell/screens/Navigator.h"

namespace Modulo1 {

std::array<QString, 13> Colori;
std::array<QString, 6> Oggetti;
Integer NumeroVoce = 0;
Integer Velocita = 0;
Integer TipoVoce = 0;
Integer Esatti = 0;
Integer Errati = 0;
Integer Estratto1 = 0;
Integer Estratto2 = 0;
Integer Estratto3 = 0;
QString Complimento;
QString FileImpostazioni;
std::shared_ptr<clsResize> objResize;

namespace {

// ScegliComplimento draws from 1 to 10, so its factor must change together with the number of
// phrases here.
const char* const kPraise[] = {
    "okey!!",      "congratulations!!", "welldone!!",  "very good!!", "super!!",
    "fantastic!!", "splendid!!",        "wonderful!!", "great!!",     "you are fantastic!!",
};

constexpr Integer kDefaultVoice = 1;
constexpr Integer kDefaultSpeed = 135;

}  // namespace

QString SettingsFolder() {
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\ImpostazioniProgrammiPelut");
#else
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/ImpostazioniProgrammiPelut");
#endif
}

QString ReadmePath() { return QDir(SettingsFolder()).filePath(QStringLiteral("leggimi.txt")); }

void Main() {
    if (SingleInstance::AnotherCopyRunning()) {
        messageBoxes().show(QStringLiteral("E' già stata avviata una copia di questo programma!"),
                            QStringLiteral("Error"), MessageIcon::Critical, MessageButtons::Ok);
        // No screen is loaded at this point, and main() starts the event loop only when one is.
        return;
    }
    FileImpostazioni = QDir(SettingsFolder()).filePath(QStringLiteral("brivolenti.ini"));
    // The readme marks the folder as set up. When it is missing, folder and readme are made again,
    // and a settings file already there is left alone.
    if (!EsisteFile(ReadmePath())) CreaCartellaImpostazioni();
    Random::SeedFromClock();
    // The settings file doesn't hold this value, so every start begins from 0.
    TipoVoce = 0;
    LeggiImpostazioni();
    CaricaParole();
    Navigator::Show(ScreenId::FormAvvio);
}

bool EsisteFile(const QString& path) { return QFileInfo(path).isFile(); }

void CreaCartellaImpostazioni() {
    const ScriptingFileSystem fileSystem;
    if (!fileSystem.FolderExists(SettingsFolder()) && !fileSystem.CreateFolder(SettingsFolder())) {
        return;  // no folder: the program runs on with its defaults
    }
    QFile readme(ReadmePath());
    // A failed open is passed over: the readme is then still missing, so the next start tries
    // again.
    if (readme.open(QIODevice::WriteOnly | QIODevice::Truncate)) readme.write(Readme::Bytes());
}

void LeggiImpostazioni() {
    // The defaults go in first, so both early returns below leave usable values.
    NumeroVoce = kDefaultVoice;
    Velocita = kDefaultSpeed;
    if (!EsisteFile(FileImpostazioni)) return;
    QFile file(FileImpostazioni);
    if (!file.open(QIODevice::ReadOnly)) return;
    const SettingsFile::Values values = SettingsFile::Parse(file.read(4096));
    // Each value falls back on its own: a file with " 3 " and then "abc" gives voice 3 and speed
    // 135.
    NumeroVoce = values.voice.value_or(kDefaultVoice);
    Velocita = values.speed.value_or(kDefaultSpeed);
}

bool SalvaImpostazioni() {
    // Written aside and renamed over the old file, so a failed write keeps it.
    QSaveFile file(FileImpostazioni);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // QSaveFile remembers a failed write and makes commit() return false, so the one result covers
    // both steps.
    file.write(SettingsFile::Encode(NumeroVoce, Velocita));
    return file.commit();
}

void CaricaParole() {
    const char* const colours[] = {" red ",   " yellow ", " white ",  " orange ",
                                   " black ", " blue ",   " green ",  " grey ",
                                   " brown ", " pink ",   " purple ", " light blue "};
    const char* const objects[] = {"pencil", "box", "book", "t-shirt", "car"};
    for (int i = 0; i < 12; ++i) Colori[i + 1] = QString::fromLatin1(colours[i]);
    for (int i = 0; i < 5; ++i) Oggetti[i + 1] = QString::fromLatin1(objects[i]);
}

void ScegliComplimento() {
    // A draw of 0.37 gives 3 + 1 = 4, and kPraise[3] is "very good!!".
    const int x = static_cast<int>(Random::Rnd() * 10) + 1;
    Complimento = QString::fromLatin1(kPraise[x - 1]);
}

void MostraInformazioni() {
    const QString text = QString::fromLatin1(AppSettings::kAuthorName) + QStringLiteral("  \r\n") +
                         QStringLiteral(" ----------------------- \r\n") +
                         QString::fromLatin1(AppSettings::kWebAddress) + QStringLiteral("\r\n") +
                         QStringLiteral("mail: ") + QString::fromLatin1(AppSettings::kMailAddress);
    messageBoxes().show(text, QString::fromLatin1(AppSettings::kProductTitle),
                        MessageIcon::Information, MessageButtons::Ok);
}

// PictureFile(2, 3) ends in "/jpg/box3.jpg": the object goes in by name, the colour by number.
QString PictureFile(int object, int colour) {
    return QCoreApplication::applicationDirPath() + QStringLiteral("/jpg/") + Oggetti[object] +
           QString::number(colour) + QStringLiteral(".jpg");
}

// The colour names carry their own blanks, so WordCaption(1, 2) is " red  box", with two blanks in
// the middle.
QString WordCaption(int colour, int object) {
    return Colori[colour] + QStringLiteral(" ") + Oggetti[object];
}

QString CounterText(int value) { return QString::fromLatin1(SettingsFile::FormatInteger(value)); }

Integer Raised(Integer counter) {
    return counter < std::numeric_limits<Integer>::max() ? counter + 1 : counter;
}

// The random generator is not touched here; a test that needs fixed draws seeds or feeds it
// itself.
void Reset() {
    Colori = {};
    Oggetti = {};
    NumeroVoce = Velocita = TipoVoce = Esatti = Errati = 0;
    Estratto1 = Estratto2 = Estratto3 = 0;
    Complimento.clear();
    FileImpostazioni.clear();
    objResize.reset();
    SingleInstance::Release();
}

}  // namespace Modulo1
