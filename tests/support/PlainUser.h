#pragma once
// Runs a check as a user without the superuser's rights, for tests of what
// permission bits refuse (they do not stop the superuser): in a child process
// that gives those rights up first. On Windows the read-only attribute binds
// every user, and the check runs in the test's own process. The test fails
// unless the check returns true.
#include <gtest/gtest.h>

#include <cstdlib>

#if !defined(_WIN32)
#include <unistd.h>
#endif

template <typename Check>
void ExpectAsPlainUser(Check check) {
#if defined(_WIN32)
  EXPECT_TRUE(check());
#else
  EXPECT_EXIT(
      {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(3);
        std::_Exit(check() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
#endif
}
