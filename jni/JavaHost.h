#pragma once

#include <jni.h>

#include "Classes/app/Host.h"

namespace jni {

std::string textOf(JNIEnv* env, jstring string);

/// Calls the Java side. Whatever is missing or throws there, it leaves no exception pending and no reference held.
class JavaHost final : public game::Host {
public:
    explicit JavaHost(JavaVM* vm) : vm_(vm) {}

    bool call(const game::HostCall& call) override;
    std::string languageCode() override;

private:
    JavaVM* vm_;
};

}  // namespace jni
