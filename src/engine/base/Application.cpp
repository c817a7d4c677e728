/*
 * Returns the text of the MOORFALL_VERSION macro as a new string.
 */
#include "engine/base/Application.h"

std::string Application::Version() { return MOORFALL_VERSION; }
