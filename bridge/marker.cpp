#include "natives.h"

int VELQUIST_FABRIK_ZEF2_INTERNAL_QVRLMjni() { return 1; }
