// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#include "desktop/translations.h"

#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace karvell {
namespace {

// Where the build puts the program's catalogues, karvell_<language>.qm.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString catalogueName = QStringLiteral("karvell");

std::vector<std::unique_ptr<QTranslator>>& loadedLanguages()
{
    static std::vector<std::unique_ptr<QTranslator>> languages;
    return languages;
}

bool alreadyLoaded(const QString& file)
{
    for (const auto& language : loadedLanguages())
        if (language->filePath() == file)
            return true;
    return false;
}

void keepIfLoaded(std::unique_ptr<QTranslator> translator)
{
    if (!translator->isEmpty() && !alreadyLoaded(translator->filePath()))
        loadedLanguages().push_back(std::move(translator));
}

} // namespace

void loadTranslations()
{
    loadedLanguages().clear();
    for (const QString& language : QLocale::system().uiLanguages()) {
        // The toolkit takes a language it does not know for C.
        const QLocale locale(language);
        if (locale.language() == QLocale::English)
            break;
        if (locale.language() == QLocale::C)
            continue;
        auto translator = std::make_unique<QTranslator>();
        // Finds karvell_pt_BR.qm for pt-BR, and karvell_de.qm for de-AT.
        if (translator->load(locale, catalogueName, QStringLiteral("_"), catalogueFolder))
            keepIfLoaded(std::move(translator));
    }
}

void loadTranslationFiles(const QStringList& files)
{
    loadedLanguages().clear();
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(file))
            keepIfLoaded(std::move(translator));
    }
}

QString translated(const char* context, const char* text)
{
    for (const auto& language : loadedLanguages()) {
        QString translation = language->translate(context, text);
        if (!translation.isEmpty())
            return translation;
    }
    return QString::fromUtf8(text);
}

} // namespace karvell
