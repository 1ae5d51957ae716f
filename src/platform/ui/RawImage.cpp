/*
 * A nonzero textureId_ wins over the render texture; with neither, 0.
 */
#include "platform/ui/RawImage.h"

namespace turf {

unsigned RawImage::textureId() const {
    if (textureId_ != 0) {
        return textureId_;
    }
    return texture_ != nullptr ? texture_->textureId() : 0;
}

} // namespace turf
