#pragma once

#include <QString>

#include <optional>
#include <vector>

namespace zmr {

/// The pages that a viewer has shown, newest first. A new page goes in front of the current one and
/// nothing is ever dropped, so after going back and branching off, Next still leads where it led.
class PageHistory {
public:
    struct Entry {
        QString file;
        QString title;
    };

    /// The entry becomes the current one. Back stays as it is: a start page has nothing behind it.
    void Add(Entry entry);
    void EnableBack() { m_isBackHistory = true; }

    /// One step to the older or newer entry; gives its file, or nothing when the step is not open.
    std::optional<QString> Back();
    std::optional<QString> Next();

    bool IsBackHistory() const { return m_isBackHistory; }
    bool IsNextHistory() const { return m_historyNum > 0; }
    bool HasOtherEntries() const { return IsBackHistory() || IsNextHistory(); }
    const std::vector<Entry>& Entries() const { return m_entries; }
    size_t HistoryNum() const { return m_historyNum; }

private:
    QString MoveTo(size_t index);

    std::vector<Entry> m_entries;
    size_t m_historyNum = 0; ///< the current entry
    bool m_isBackHistory = false;
};

} // namespace zmr
