#pragma once

#include <cstdint>
#include <span>
#include <string>

/// Our utility plug-in on Android. Every operation also has a sensible answer on other platforms.
namespace Thalor::Plugins::AndroidUtil {

/// What GetAppVersionCode gives off Android.
inline constexpr int32_t NoVersionCode = -99999999;

/// Makes the plug-in's object, once. The other operations do this themselves.
void Init();

/// Opens a link in the app that handles it.
void OpenAndroidRatePage(const std::string& rateUrl);
/// Opens a link as a request to edit the user's review.
void OpenAndroidRatePageEdit(const std::string& rateUrl);

std::string GetApplicationName();
std::string GetApplicationVersion();
std::string GetPackageName();

void AddImageToGallery(const std::string& path);
void AddVideoToGallery(const std::string& path, const std::string& mime);

bool PackageExists(const std::string& packageName);
/// Whether any of them is installed.
bool PackageExists(std::span<const std::string> packageNames);
std::string GetAppVersionName(const std::string& packageName);
int32_t GetAppVersionCode(const std::string& packageName);

}  // namespace Thalor::Plugins::AndroidUtil
