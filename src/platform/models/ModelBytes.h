// A model as the bytes of a baked file. They are only ever read by the build that wrote them.
#pragma once

#include <string>
#include <string_view>

#include "platform/models/ModelData.h"

namespace brakmoor {

std::string encodeModel(const ModelPart& model);
/// Throws LoadError when the bytes end early.
ModelPart decodeModel(std::string_view bytes);

}  // namespace brakmoor
