#pragma once
// What the benchmark files share: the folder of the generated inputs.
#include <string>

namespace dw::bench {

// The folder of the generated inputs, as the benchmark was started with.
const std::string& InputFolder();

} // namespace dw::bench
