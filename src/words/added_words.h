// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

namespace peldo {

// The added-words list as the window starts with it, used while no "ajouts.frd" exists.
inline QStringList layoutAddedWords()
{
    return {"COUPEUR",  "COUPEURS", "COUPEUSE", "COUPEUSES", "CRUCHE",  "CRUCHES", "EOLIEN",  "ETETANT",
            "ETETE",    "ETETEE",   "ETETEES",  "ETETES",    "FOUTUES", "LITRON",  "LITRONS", "RAPEUR",
            "RAPEUSE",  "RAPEUSES", "SUCEURS",  "SUCEUSE",   "SUCEUSES", "TOLARD", "TOLARDS", "TUILEES"};
}

} // namespace peldo
