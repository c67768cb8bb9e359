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
    # On a clock: the span's days are its own, each event carries civilTime
    # (the place from the gazetteer, a span across the clocks going forward).
    (["--from", "2024-3-30", "--to", "2024-4-1", "--kinds", "rise-set,phases", "--bodies", "sun", "--place",
      "Berlin"],
     dict(start="2024-3-30", stop="2024-4-1", kinds="rise-set,phases", bodies="sun", place="Berlin")),
    (["--from", "2024-10-26", "--to", "2024-10-28", "--kinds", "rise-set", "--bodies", "moon", "--lat", "-33.9",
      "--lon", "151.2", "--tz", "Australia/Sydney", "--fold", "2"],
     dict(start="2024-10-26", stop="2024-10-28", kinds="rise-set", bodies="moon", lat=-33.9, lon=151.2,
          tz="Australia/Sydney", fold=2)),
    (["--from", "2024-1-1", "--to", "2024-2-29", "--kinds", "phases", "--utc"],
     dict(start="2024-1-1", stop="2024-2-29", kinds="phases", utc=True)),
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
    (["--from", "2024-1-1", "--to", "2024-1-2", "--tz", "Mars/Olympus"],
     dict(start="2024-1-1", stop="2024-1-2", tz="Mars/Olympus")),
    (["--from", "2024-1-1", "--to", "2024-1-2", "--utc", "--tz", "UTC"],
     dict(start="2024-1-1", stop="2024-1-2", utc=True, tz="UTC")),
    (["--from", "2024-1-1", "--to", "2024-1-2", "--place", "Nowhere-upon-Nothing"],
     dict(start="2024-1-1", stop="2024-1-2", place="Nowhere-upon-Nothing")),
])
def test_events_refuse_as_the_command(command_words, args, options):
    status, out, err = command_words("events", "--format", "jsonl", *args)
    assert status == 2 and not out
    with pytest.raises(ValueError) as refused:
        orramund.events(**options)
    assert str(refused.value) == err.strip()


def test_events_on_a_clock_carry_its_civil_time():
    # Berlin's clocks go forward on 2024-3-31: the sunrises before and after
    # show offsets an hour apart.
    rises = [e for e in orramund.events("2024-3-30", "2024-4-1", kinds="rise-set", bodies="sun", place="Berlin")
             if e["kind"] == "rise"]
    assert [e["civilTime"][-6:] for e in rises] == ["+01:00", "+02:00", "+02:00"]
    assert "civilTime" not in orramund.events("2024-3-1", "2024-3-31", kinds="phases")[0]
