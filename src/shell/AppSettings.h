#pragma once

// Who made the program and where to find them: shown by the information box
// and written into the settings folder's readme.
namespace AppSettings {

inline constexpr const char* kAuthorName = "Team Tarvolo";
inline constexpr const char* kWebAddress = "http://www.tarvolo.example";
inline constexpr const char* kReadmeHost = "www.tarvolo.example";
inline constexpr const char* kMailAddress = "info@tarvolo.example";
inline constexpr const char* kProductTitle = "Tarvolo";

}  // namespace AppSettings
