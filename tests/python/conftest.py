# Fixtures of the Python module's tests: the program itself, run for the
# command-line side of every comparison.
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def program():
    path = os.environ.get("ORRAMUND_BINARY")
    if not path:
        pytest.skip("ORRAMUND_BINARY names no program (ctest sets it)")
    return path


@pytest.fixture(scope="session")
def command(command_words):
    """Runs `orramund ephemeris ARGS`: (status, standard output, standard error)."""
    return lambda *args: command_words("ephemeris", *args)


@pytest.fixture(scope="session")
def command_words(program):
    """Runs `orramund WORDS`: (status, standard output, standard error)."""
    def run(*words):
        done = subprocess.run([program, *words], capture_output=True, text=True)
        return done.returncode, done.stdout, done.stderr
    return run
