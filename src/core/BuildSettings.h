#pragma once

namespace quarvel
{

/** The options in cmake/BuildSettings.cmake. An address is empty in a build that was given none. */
struct BuildSettings
{
    bool developerMode;
    const char* webSite;
    const char* versionService;
};

extern const BuildSettings buildSettings;

} // namespace quarvel
