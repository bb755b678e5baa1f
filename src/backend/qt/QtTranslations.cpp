#include "backend/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/Translate.h"

namespace orrinet {

namespace {

const QString orrinetCatalogues = QStringLiteral(":/i18n");

// "de-DE" is tried as "de_DE", then "de".
QStringList candidates(const QString& language) {
    QString name = language;
    name.replace(QLatin1Char('-'), QLatin1Char('_'));
    QStringList out{name};
    if (int cut = int(name.indexOf(QLatin1Char('_'))); cut > 0) out << name.left(cut);
    return out;
}

bool isEnglish(const QString& language) {
    return language == QLatin1String("C") || language.startsWith(QLatin1String("en")) || language.isEmpty();
}

// The application keeps the catalogue for as long as it runs.
bool installCatalogue(QCoreApplication& app, const QString& file, const QString& folder) {
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(file, folder)) return false;
    catalogue->setParent(&app);
    QCoreApplication::installTranslator(catalogue.release());
    return true;
}

// Qt's own texts (its dialogs, its names of keys) in the language of Orrinet's, where installed:
// only that one, so that one window does not mix two languages.
void installQtCatalogue(QCoreApplication& app, const QString& language) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& name : candidates(language))
        if (installCatalogue(app, QStringLiteral("qtbase_") + name, folder)) return;
}

}  // namespace

QString catalogueLanguage(const QStringList& languages, const QString& folder) {
    for (const QString& language : languages) {
        if (isEnglish(language)) return {};
        for (const QString& name : candidates(language))
            if (QFileInfo::exists(folder + QStringLiteral("/orrinet_") + name + QStringLiteral(".qm"))) return name;
    }
    return {};
}

void installTranslations(QCoreApplication& app) {
    const QString language = catalogueLanguage(QLocale::system().uiLanguages(), orrinetCatalogues);
    const bool translated =
        !language.isEmpty() && installCatalogue(app, QStringLiteral("orrinet_") + language, orrinetCatalogues);
    // The windows mirror for the language their texts are in: English text laid out right to left
    // would read garbled. Only a GUI application has a layout direction: --help answers without one.
    if (qobject_cast<QGuiApplication*>(&app))
        QGuiApplication::setLayoutDirection(translated ? QLocale(language).textDirection() : Qt::LeftToRight);
    if (!translated) return;
    installQtCatalogue(app, language);
    installTranslator([](const char* context, const char* sourceText, int count) {
        return QCoreApplication::translate(context, sourceText, nullptr, count).toStdString();
    });
}

}  // namespace orrinet
