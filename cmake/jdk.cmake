# Defines the target `jni`: the headers of the JDK at JAVA_HOME, or else of the javac on the PATH.
# FindJNI also wants the JVM's libraries, which the bridge does not link and a cross build lacks.
find_package(Java REQUIRED COMPONENTS Development)
include(UseJava)

file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac)
cmake_path(GET javac PARENT_PATH jdk_bin)
find_path(JNI_INCLUDE_DIR jni.h HINTS "${jdk_bin}/../include" NO_CMAKE_FIND_ROOT_PATH REQUIRED)
if(WIN32 AND NOT CMAKE_HOST_WIN32)
  set(JNI_MD_INCLUDE_DIR "${PROJECT_SOURCE_DIR}/platform/win32")
else()
  find_path(JNI_MD_INCLUDE_DIR jni_md.h HINTS "${JNI_INCLUDE_DIR}" PATH_SUFFIXES linux win32 REQUIRED)
endif()

add_library(jni INTERFACE IMPORTED)
target_include_directories(jni INTERFACE "${JNI_INCLUDE_DIR}" "${JNI_MD_INCLUDE_DIR}")
