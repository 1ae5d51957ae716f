#pragma once
// Scene-file values of the UI's enumerations:
//   image "imageType": "simple" | "filled"
//   image "fillMethod": "horizontal" | "vertical" | "radial"
//   text "alignment": "upper-left" | "upper-center" | ... | "lower-right"

#include "platform/scenefile/FieldCodec.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextAlignment.h"

namespace turf {

template <> struct FieldCodec<Image::Type> {
    static codec::Apply<Image::Type> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<Image::FillMethod> {
    static codec::Apply<Image::FillMethod> parse(const nlohmann::json& v, ParseContext& ctx);
};
template <> struct FieldCodec<TextAlignment> {
    static codec::Apply<TextAlignment> parse(const nlohmann::json& v, ParseContext& ctx);
};

} // namespace turf
