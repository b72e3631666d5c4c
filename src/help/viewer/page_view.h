#pragma once

#include <QTextBrowser>

#include <functional>

namespace zmr {

/// Shows local pages, texts and pictures, and nothing else. Every load ends, before it returns, in either
/// DocumentComplete or Error; after an error the page that was shown stays.
class PageView : public QTextBrowser {
    Q_OBJECT

public:
    enum ErrorCode { kNotLocal = 1, kUnreadable, kUnsupported };

    explicit PageView(QWidget* parent);

    /// The view is a part of Qt, so it cannot be missing as a web engine could.
    static bool IsAvailable() { return true; }

    void LoadFile(const QString& file);
    /// Shows `html` as if it were the content of `file`.
    void LoadPage(const QString& html, const QString& file);

    /// Asked before a link is followed; true keeps the view where it is.
    std::function<bool(const QString& address)> CancelLoad;

signals:
    void DocumentComplete(const QString& file);
    void Error(int code, const QString& text);
    /// The address of the link under the pointer; empty when there is none.
    void StatusChanged(const QString& address);

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    void FollowLink(const QUrl& link);
};

} // namespace zmr
