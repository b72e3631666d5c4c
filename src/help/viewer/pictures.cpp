#include "help/viewer/pictures.h"

namespace zmr::HelpPictures {

const QImage& Picture::operator()() const
{
    if (m_image.isNull())
        m_image.load(QString(":/help/%1.bmp").arg(m_name));
    return m_image;
}

QImage Masked(const QImage& face, const QImage& mask)
{
    QImage masked = face;
    masked.setAlphaChannel(mask.copy(face.rect()));
    return masked;
}

QImage WithoutWhite(const QImage& picture)
{
    QImage keyed = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < keyed.height(); ++y) {
        for (int x = 0; x < keyed.width(); ++x) {
            if (keyed.pixelColor(x, y) == Qt::white)
                keyed.setPixelColor(x, y, Qt::transparent);
        }
    }
    return keyed;
}

} // namespace zmr::HelpPictures
