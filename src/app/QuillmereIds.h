#pragma once

#include "editor/EditCommandIds.h"

// The program's own command identifiers; the toolkit's standard ones keep their names and
// the editing commands' ids (6242 to 6251) are the editing view's.
enum QuillmereCommandId
{
    ID_FOLDBAR_PROPERTY = 6001,
    ID_OPTIMIZE = 6002,
    ID_EXPORT_SKIN = 6003,
    ID_PREVIEW = 6004,
    ID_PUBLISH = 6005,
    ID_LANGUAGE = 6006,
    ID_LANGUAGE_FIRST = 6007,
    ID_LANGUAGE_LAST = 6241,
    ID_HELP_TOPICS = 6252,
    ID_WEB_SITE = 6253,
    ID_BUG_REPORT = 6255,
    ID_NOTEBOOK = 6259,
    ID_FACEBOOK = 6260,
    ID_SHOWN_TIMER = 9999
};
