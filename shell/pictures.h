#pragma once
// The 24 pictures of the course, by name. Layouts name them; the toolkit loads each one once,
// from the file of the same name under assets/ (compiled in as a resource).

#include <cstdint>
#include <string_view>

namespace tarvolo {

enum class Picture : std::uint8_t {
    None,
    SkyBackground,
    HandCursor,
    StackedWindowsIcon,
    InfoCircleIcon,
    RightArrowIcon,
    SmileyIcon,
    UpArrowIcon,
    ExclamationIcon,
    QuestionBubbleIcon,
    InfoBubbleIcon,
    OutlineArrowIcon,
    WindowIcon,
    PencilIcon,
    PointingHandIcon,
    NoBugsIcon,
    TickIcon,
    LeftArrowIcon,
    IslandPicture,
    PurpleLeftArrowIcon,
    PurpleRightArrowIcon,
    DiscIcon,
    PagesIcon,
    PenIcon,
    UmbrellaIcon,
};
inline constexpr int pictureCount = 24;  // not counting None

// The picture's name ("HandCursor"); empty for None.
std::string_view pictureName(Picture p);
// Its file under assets/ ("HandCursor.ico", "SkyBackground.bmp", "NoBugsIcon.gif"); empty for None.
std::string_view pictureFile(Picture p);

}  // namespace tarvolo
