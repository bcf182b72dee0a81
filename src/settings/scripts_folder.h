#pragma once
// The folder whose .lua files the window lists beside the shipped recipes,
// kept beside the other settings ("ScriptsFolder"; empty when none is set).
#include <QString>

namespace settings {

QString scriptsFolder();
void setScriptsFolder(const QString& folder);

}  // namespace settings
