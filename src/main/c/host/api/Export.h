#pragma once

/// Marks what crosses the boundary between host and plug-in: functions, and types that are cast or thrown.
#define ALVO_API __attribute__((visibility("default")))
