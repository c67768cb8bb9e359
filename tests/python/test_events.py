# The almanac from Python: the events command's JSON lines as dicts, its
# refusals as ValueError with its message.
import datetime
import json

import numpy
import pytest

import orramund


@pytest.mark.parametrize("args, options", [
    (["--from", "2024-1-1", "--to", "2024-3-31", "--kinds", "phases,seasons"],
     dict(start="2024-1-1", stop="2024-3-31", kinds=["phases", "seasons"])),
    (["--from", "2024-6-1", "--to", "2024-6-3", "--kinds", "rise-set", "--bodies", "sun,moon", "--lat", "52.5",
      "--lon", "13.4", "--theory", "faithful"],
     dict(start=datetime.date(2024, 6, 1), stop=numpy.datetime64("2024-06-03"), kinds="rise-set", bodies="sun,moon",
          lat=52.5, lon=13.4, theory="faithful")),
])
def test_events_are_the_json_lines(command_words, args, options):
    status, out, err = command_words("events", "--format", "jsonl", *args)
    assert status == 0, err
    events = orramund.events(**options)
    assert events == [json.loads(line) for line in out.splitlines()] and events


@pytest.mark.parametrize("args, options", [
    (["--from", "2024-1-1", "--to", "2024-1-2", "--kinds", "eclipses-of-mars"],
     dict(start="2024-1-1", stop="2024-1-2", kinds="eclipses-of-mars")),
    (["--from", "2024-1-5", "--to", "2024-1-2"], dict(start="2024-1-5", stop="2024-1-2")),
    (["--from", "2024-1-1", "--to", "2024-1-2", "--kinds", "rise-set"], dict(start="2024-1-1", stop="2024-1-2",
                                                                             kinds="rise-set")),
])
def test_events_refuse_as_the_command(command_words, args, options):
    status, out, err = command_words("events", "--format", "jsonl", *args)
    assert status == 2 and not out
    with pytest.raises(ValueError) as refused:
        orramund.events(**options)
    assert str(refused.value) == err.strip()
