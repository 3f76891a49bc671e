// What jni.h needs to know about 32-bit Windows. Only for cross builds, whose JDK is not Windows'.
#pragma once

#ifndef JNIEXPORT
#define JNIEXPORT __declspec(dllexport)
#endif
#define JNIIMPORT __declspec(dllimport)
#define JNICALL __stdcall

using jbyte = signed char;
using jint = long;
using jlong = long long;
