#pragma once
// The user's language on Linux: Orrinet's own catalogue (built into the program as a resource)
// and Qt's, chosen from the user's languages in order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG);
// the core's texts are translated through the same catalogues. A catalogue of a right-to-left
// language mirrors the windows Qt lays out; without one the texts stay English, and so does the
// direction. The strip is drawn by the core and keeps its order.

#include <QString>
#include <QStringList>

class QCoreApplication;

namespace orrinet {

// Loads the catalogues, installs them for Qt and for the core, and sets the layout direction.
// Call once, before the first window is built.
void installTranslations(QCoreApplication& app);

// The first of `languages` that Orrinet has a catalogue for, stopping at English, the language
// the texts are written in: "fr:de" gives German, "en:de" English. Empty: English.
QString catalogueLanguage(const QStringList& languages, const QString& folder);

}  // namespace orrinet
