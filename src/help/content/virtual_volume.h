#pragma once

// A virtual volume is a read-only folder tree packed into one file. Numbers are unsigned, 32 bits
// wide and big-endian:
//
//   volume = "ZMRVV1" items
//   items  = count item*
//   item   = "F" name bytes | "D" name items
//   name   = bytes, in UTF-8
//   bytes  = length byte*

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace zmr {

struct VolumeItem {
    QString name; ///< as stored: not yet known to be a plain file name
    bool isFolder = false;
    QByteArray data;
    std::vector<VolumeItem> items;
};

constexpr int kMaxVolumeDepth = 32;

/// The items of the root folder. Nothing when the bytes do not follow the layout to their very end,
/// or folders nest deeper than kMaxVolumeDepth.
std::optional<std::vector<VolumeItem>> ParseVolume(const QByteArray& volume);

} // namespace zmr
