#pragma once
// A new empty folder under the system's temporary folder, unique within this process
// and across processes running tests side by side.
#include <filesystem>
#include <string>

namespace test_support {

std::filesystem::path fresh_temp_dir(const std::string& prefix);

}  // namespace test_support
