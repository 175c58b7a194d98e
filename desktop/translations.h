// SPDX-FileCopyrightText: Copyright the Karvell authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace karvell {

// Loads the program's texts in the languages the user prefers, most preferred
// first: those of LANGUAGE, or else of the locale (LC_ALL, LC_MESSAGES,
// LANG). Each text is looked up in that order, and a text that none of them
// has stays in English, the language the program is written in; so does
// everything once the list reaches English. Needs no application object, so
// that a start that fails is told in the user's language too. Loading again
// replaces what was loaded.
void loadTranslations();

// The same from the given catalogues, in order of preference: the tests'
// own languages.
void loadTranslationFiles(const QStringList& files);

// One of the program's texts in the user's language. The build gathers the
// texts for translators by this function's name, so the context and the text
// are always literals; a comment starting //: before the call reaches them.
QString translated(const char* context, const char* text);

} // namespace karvell
