#pragma once

#include <QImage>

/// The viewer's pictures, compiled in from resources/pictures/help.
namespace zmr::HelpPictures {

/// Called like a function: reads its file at the first call, and hands out the same image ever after.
class Picture {
public:
    explicit Picture(const char* name) noexcept : m_name(name) {}
    const QImage& operator()() const;

private:
    const char* m_name;
    mutable QImage m_image;
};

/// The face, as opaque as the mask is white.
QImage Masked(const QImage& face, const QImage& mask);
/// The picture with its pure white pixels transparent.
QImage WithoutWhite(const QImage& picture);

// The navigation bar: an inactive face, an active one ("cr") and the mask of both
inline const Picture navback("navback");
inline const Picture navbackcr("navbackcr");
inline const Picture navbackmask("navbackmask");
inline const Picture navnext("navnext");
inline const Picture navnextcr("navnextcr");
inline const Picture navnextmask("navnextmask");
inline const Picture navhistory("navhistory");
inline const Picture navhistorycr("navhistorycr");
inline const Picture navhistorymask("navhistorymask");
inline const Picture navhome("navhome");
inline const Picture navhomemask("navhomemask");
inline const Picture navprint("navprint");
inline const Picture navprintmask("navprintmask");

// The tabs; the contents tab shows the picture of a closed chapter
inline const Picture contentsmask("contentsmask");
inline const Picture navindex("navindex");
inline const Picture navindexmask("navindexmask");
inline const Picture navsearch("navsearch");
inline const Picture navsearchmask("navsearchmask");

// The list tools
inline const Picture navtssmall("navtssmall");
inline const Picture navtslarge("navtslarge");
inline const Picture navlstup("navlstup");
inline const Picture navlstdown("navlstdown");
inline const Picture navlstcoll("navlstcoll");
inline const Picture navlstexp("navlstexp");

// To be drawn WithoutWhite
inline const Picture navfind("navfind");
inline const Picture grabber("grabber");
inline const Picture bookblue("bookblue");
inline const Picture bookblueopen("bookblueopen");
inline const Picture docwhite("docwhite");

} // namespace zmr::HelpPictures
