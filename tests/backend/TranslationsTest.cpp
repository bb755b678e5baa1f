// Which catalogue a user's list of languages picks, against a real folder of catalogues.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "backend/qt/QtTranslations.h"

namespace orrinet {
namespace {

struct LanguageCase {
    QStringList languages;
    const char* expected;  // empty: English, no catalogue
};

TEST(CatalogueLanguage, TheFirstLanguageWithACatalogueUntilEnglish) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"orrinet_de.qm", "orrinet_pt_BR.qm"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const std::vector<LanguageCase> cases = {
        {{"de-DE", "de"}, "de"},
        {{"de-AT"}, "de"},
        {{"fr-FR", "fr", "de"}, "de"},     // LANGUAGE=fr:de
        {{"en-US", "en", "de"}, ""},       // LANGUAGE=en:de: English comes first
        {{"en-GB", "de"}, ""},
        {{"pt-BR", "pt"}, "pt_BR"},
        {{"pt-PT", "pt"}, ""},             // only Brazilian Portuguese is there
        {{"C"}, ""},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(catalogueLanguage(c.languages, folder.path()).toStdString(), c.expected)
            << c.languages.join(QLatin1Char(':')).toStdString();
}

}  // namespace
}  // namespace orrinet
