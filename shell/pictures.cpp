/*
 * Turns a Picture value into its name or its file name by direct indexing into one constant table.
 */
#include "shell/pictures.h"

#include <array>

namespace tarvolo {

namespace {
struct PictureEntry {
    std::string_view name;
    std::string_view file;
};
// Rows follow the order of the Picture enum, because the enum value is the index: HandCursor is 2
// and finds the third row. The extra slot is the empty row for None at 0. The file is stored apart
// from the name because extensions differ.
constexpr std::array<PictureEntry, pictureCount + 1> pictures{{
    {"", ""},
    {"SkyBackground", "SkyBackground.bmp"},
    {"HandCursor", "HandCursor.ico"},
    {"StackedWindowsIcon", "StackedWindowsIcon.ico"},
    {"InfoCircleIcon", "InfoCircleIcon.ico"},
    {"RightArrowIcon", "RightArrowIcon.ico"},
    {"SmileyIcon", "SmileyIcon.ico"},
    {"UpArrowIcon", "UpArrowIcon.ico"},
    {"ExclamationIcon", "ExclamationIcon.ico"},
    {"QuestionBubbleIcon", "QuestionBubbleIcon.ico"},
    {"InfoBubbleIcon", "InfoBubbleIcon.ico"},
    {"OutlineArrowIcon", "OutlineArrowIcon.ico"},
    {"WindowIcon", "WindowIcon.ico"},
    {"PencilIcon", "PencilIcon.ico"},
    {"PointingHandIcon", "PointingHandIcon.ico"},
    {"NoBugsIcon", "NoBugsIcon.gif"},
    {"TickIcon", "TickIcon.ico"},
    {"LeftArrowIcon", "LeftArrowIcon.ico"},
    {"IslandPicture", "IslandPicture.ico"},
    {"PurpleLeftArrowIcon", "PurpleLeftArrowIcon.ico"},
    {"PurpleRightArrowIcon", "PurpleRightArrowIcon.ico"},
    {"DiscIcon", "DiscIcon.ico"},
    {"PagesIcon", "PagesIcon.ico"},
    {"PenIcon", "PenIcon.ico"},
    {"UmbrellaIcon", "UmbrellaIcon.ico"},
}};
}  // namespace

// The index is not checked, so p must be one of the enumerators.
std::string_view pictureName(Picture p) { return pictures[static_cast<std::size_t>(p)].name; }
std::string_view pictureFile(Picture p) { return pictures[static_cast<std::size_t>(p)].file; }

}  // namespace tarvolo
