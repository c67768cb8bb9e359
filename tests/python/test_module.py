# The module against the command: tables equal to the CSV to the last bit,
# moments equal to the JSON, every form of time, and the command's refusals.
import csv
import datetime
import io
import json
import math
import signal
import subprocess
import sys

import numpy
import pytest

import orramund

UTC = datetime.timezone.utc


def csv_columns(text, header):
    rows = list(csv.reader(io.StringIO(text, newline="")))
    if rows[0][0] == "julianDay":
        header, rows = rows[0], rows[1:]
    return {name: [row[k] for row in rows] for k, name in enumerate(header)}


def assert_same_as_csv(columns, text):
    # A shard after the first has no header: its columns are the first's.
    expected = csv_columns(text, list(columns))
    assert list(columns) == list(expected)
    for name, cells in expected.items():
        array = columns[name]
        assert len(array) == len(cells), name
        if array.dtype.kind == "U":
            assert array.tolist() == cells, name
        else:
            assert array.dtype == numpy.float64, name
            wanted = numpy.array([float(c) if c else math.nan for c in cells])
            # Bit for bit: the CSV's shortest text reads back as the same double.
            same = (wanted.view(numpy.int64) == array.view(numpy.int64)) | (numpy.isnan(wanted) & numpy.isnan(array))
            assert same.all(), (name, array[~same][:3], wanted[~same][:3])


@pytest.mark.parametrize("args, options", [
    (["--from", "1987-4-8", "--to", "1987-4-12", "--step", "7h", "--hour", "3.25", "--lat", "-33.9", "--lon", "-70.6",
      "--jobs", "3"],
     dict(start="1987-4-8", stop="1987-4-12", step="7h", hour=3.25, lat=-33.9, lon=-70.6, jobs=3)),
    (["--from", "2024-1-1", "--to", "2024-3-1", "--step", "1.5d", "--theory", "precise", "--bodies",
      "moon,earth,pluto,halley", "--lat", "78"],
     dict(start="2024-1-1", stop="2024-3-1", step="1.5d", theory="precise", bodies=["moon", "earth", "pluto", "halley"],
          lat=78)),
    (["--from", "1880-6-1", "--to", "1880-6-3", "--step", "1d", "--theory", "precise", "--bodies", "sun,pluto,jupiter"],
     dict(start="1880-6-1", stop="1880-6-3", step="1d", theory="precise", bodies="sun,pluto,jupiter")),
    (["--from", "-1000-3-1", "--to", "-1000-3-9", "--step", "2d", "--fields", "riseFlag,geoDistance,name,number",
      "--shard", "2/3"],
     dict(start="-1000-3-1", stop="-1000-3-9", step="2d", fields="riseFlag,geoDistance,name,number", shard="2/3")),
])
def test_table_is_the_csv_to_the_last_bit(command, args, options):
    status, out, err = command(*args)
    assert status == 0, err
    assert_same_as_csv(orramund.table(**options), out)


@pytest.mark.parametrize("args, options", [
    (["--date", "1987-4-10", "--hour", "6.5", "--lat", "52.5", "--lon", "13.4"],
     dict(date="1987-4-10", hour=6.5, lat=52.5, lon=13.4)),
    (["--date", "2024-6-21", "--theory", "precise", "--lon", "-120"], dict(date="2024-6-21", theory="precise", lon=-120)),
])
def test_sky_is_the_json(command, args, options):
    status, out, err = command(*args)
    assert status == 0, err
    assert orramund.sky(**options) == json.loads(out)


def test_a_table_without_the_fields_of_a_body_leaves_nan_and_empty_text():
    columns = orramund.table("2000-1-1", "2000-1-1", "1d", bodies="sun,earth", fields="name,riseTime,trueAnomaly")
    assert columns["body"].tolist() == ["SUN", "EARTH"]
    assert columns["name"].tolist() == ["", "EARTH"]
    assert not math.isnan(columns["riseTime"][0]) and math.isnan(columns["riseTime"][1])
    assert not numpy.isnan(columns["trueAnomaly"]).any()
    # A text field none of the chosen bodies has is still text.
    alone = orramund.table("2000-1-1", "2000-1-1", "1d", bodies="sun", fields="name,riseFlag")
    assert alone["name"].dtype.kind == "U" and alone["name"].tolist() == [""]


def test_jobs_and_shards_change_nothing():
    whole = orramund.table("2024-1-1", "2024-1-20", "5h", bodies="sun,moon,mars", jobs=1)
    threaded = orramund.table("2024-1-1", "2024-1-20", "5h", bodies="sun,moon,mars", jobs=7)
    parts = [orramund.table("2024-1-1", "2024-1-20", "5h", bodies="sun,moon,mars", shard=f"{k}/4") for k in (1, 2, 3, 4)]
    for name, array in whole.items():
        assert numpy.array_equal(array, threaded[name], equal_nan=array.dtype.kind == "f")
        assert numpy.array_equal(array, numpy.concatenate([p[name] for p in parts]), equal_nan=array.dtype.kind == "f")


# ---- times in every form ----------------------------------------------------

MOMENT = dict(lat=40, lon=15)  # local mean time is universal time plus one hour here


@pytest.mark.parametrize("date", [
    "1987-04-10T06:30", "1987-4-10 06:30:00", "1987-04-10T05:30Z", "1987-04-10T07:30+02:00",
    datetime.datetime(1987, 4, 10, 6, 30), datetime.datetime(1987, 4, 10, 5, 30, tzinfo=UTC),
    datetime.datetime(1987, 4, 9, 23, 30, tzinfo=datetime.timezone(datetime.timedelta(hours=-6))),
    numpy.datetime64("1987-04-10T06:30"), numpy.datetime64("1987-04-10T06:30:00.000000000"),
])
def test_every_form_of_a_moment_names_the_same_sky(date):
    assert orramund.sky(date, **MOMENT) == orramund.sky("1987-4-10", hour=6.5, **MOMENT)


@pytest.mark.parametrize("date, hour, julian_day", [
    (datetime.date(1987, 4, 10), None, 2446895.5), (numpy.datetime64("1987-04-10"), 6, 2446895.75),
    (2446895.75, None, 2446895.75), (numpy.float64(2446896.25), None, 2446896.25),
])
def test_dates_and_julian_days(date, hour, julian_day):
    moment = orramund.sky(date, hour=hour, **MOMENT)
    assert moment["observer"]["year"] == 1987 and moment["observer"]["day"] == 10
    assert moment["julianDay"] == julian_day


def test_python_dates_are_gregorian_before_1582_and_name_the_same_day():
    # Python's and numpy's calendars are proleptic Gregorian; the program's is Julian then.
    day = datetime.date(1000, 1, 1)
    for date in (day, numpy.datetime64("1000-01-01")):
        assert orramund.sky(date)["julianDay"] == day.toordinal() + 1721424.5
    assert orramund.sky("1000-1-1")["julianDay"] == day.toordinal() + 1721424.5 + 5


START = numpy.datetime64("2024-03-01T06:00")
STEPS = START + numpy.arange(0, 37) * numpy.timedelta64(6, "h")


@pytest.mark.parametrize("instants", [
    STEPS,
    STEPS.astype("datetime64[s]"),
    [t.astype(datetime.datetime) for t in STEPS],
    [t.astype(datetime.datetime).replace(tzinfo=UTC) - datetime.timedelta(hours=1) for t in STEPS],
    [str(t) for t in STEPS],
    (STEPS - numpy.datetime64("1970-01-01T00:00")) / numpy.timedelta64(1, "D") + 2440587.5,
])
def test_every_form_of_a_list_of_instants_is_the_stepped_table(instants):
    stepped = orramund.table("2024-3-1", "2024-3-10", "6h", hour=6, bodies="sun,moon,venus", **MOMENT)
    listed = orramund.table(instants, bodies="sun,moon,venus", **MOMENT)
    for name, array in stepped.items():
        assert numpy.array_equal(array, listed[name], equal_nan=array.dtype.kind == "f"), name


@pytest.mark.parametrize("step", ["6h", "0.25d", "360m", datetime.timedelta(hours=6), numpy.timedelta64(6, "h"), 0.25])
def test_every_form_of_a_step(step):
    table = orramund.table(datetime.datetime(2024, 3, 1, 6), datetime.date(2024, 3, 3), step, bodies="sun")
    assert table["hour"].tolist() == [6, 12, 18, 0, 6, 12, 18, 0, 6]


# ---- refusals ---------------------------------------------------------------

@pytest.mark.parametrize("args, options", [
    (["--date", "1987-4-10", "--lat", "95"], dict(date="1987-4-10", lat=95)),
    (["--date", "1987-13-10"], dict(date="1987-13-10")),
    (["--date", "1987-4-10", "--lon", "abc"], dict(date="1987-4-10", lon="abc")),
    (["--date", "1987-4-10", "--hour", "nan"], dict(date="1987-4-10", hour=math.nan)),
    (["--date", "1987-4-10", "--theory", "exact"], dict(date="1987-4-10", theory="exact")),
    (["--date", "99999-1-1"], dict(date="99999-1-1")),
])
def test_sky_refuses_as_the_command(command, args, options):
    status, out, err = command(*args)
    assert status == 2 and not out
    with pytest.raises(ValueError) as refused:
        orramund.sky(**options)
    assert str(refused.value) == err.strip()


@pytest.mark.parametrize("args, options", [
    (["--step", "0d"], dict(step="0d")),
    (["--step", "1x"], dict(step="1x")),
    (["--bodies", "sun,vulcan"], dict(bodies="sun,vulcan")),
    (["--fields", "riseTime,colour"], dict(fields=["riseTime", "colour"])),
    (["--shard", "5/4"], dict(shard="5/4")),
    (["--jobs", "0"], dict(jobs=0)),
    (["--lat", "-91"], dict(lat=-91)),
    (["--to", "2023-1-1"], dict(stop="2023-1-1")),
    (["--from", "40000-1-1", "--to", "40000-1-2"], dict(start="40000-1-1", stop="40000-1-2")),
    (["--step", "1m", "--to", "2400-1-1"], dict(step="1m", stop="2400-1-1")),
])
def test_table_refuses_as_the_command(command, args, options):
    base = {"--from": "2024-1-1", "--to": "2024-1-2", "--step": "1d"}
    given = dict(zip(args[::2], args[1::2]))
    status, out, err = command(*[word for pair in {**base, **given}.items() for word in pair])
    assert status == 2 and not out
    arguments = dict(start="2024-1-1", stop="2024-1-2", step="1d")
    with pytest.raises(ValueError) as refused:
        orramund.table(**{**arguments, **options})
    assert str(refused.value) == err.strip()


@pytest.mark.parametrize("call, message", [
    (lambda: orramund.sky(math.inf), "not a finite Julian Day"),
    (lambda: orramund.sky(numpy.datetime64("NaT")), "NaT is not a time"),
    (lambda: orramund.sky("2024-1-1T06:00", hour=3), "carries its own time"),
    (lambda: orramund.sky("2024-1-1T25:99x"), "is not a date Y-M-D with a time"),
    (lambda: orramund.table("2024-1-1", "2024-1-3T12:00", "1h"), "has an hour of its own"),
    (lambda: orramund.table("2024-1-1", None, "1h"), "needs start, stop and step"),
    (lambda: orramund.table([2460310.5, math.nan]), "instant 1: not a finite time"),
    (lambda: orramund.table([2460310.5, 1e9]), "instant 1: the year"),
    (lambda: orramund.table(["2024-1-1", "2024-2-30x"]), "instant 1"),
    (lambda: orramund.table(numpy.array(["2024-01-01", "NaT"], dtype="datetime64[D]")), "instant 1: NaT"),
    (lambda: orramund.table([2460310.5], step="1d"), "takes no stop, step or hour"),
])
def test_refusals_of_the_module_own_forms(call, message):
    with pytest.raises(ValueError, match=message.replace("(", r"\(")):
        call()


@pytest.mark.parametrize("call", [lambda: orramund.sky(lat=True), lambda: orramund.sky(object()),
                                  lambda: orramund.table("2024-1-1", "2024-1-2", object())])
def test_values_of_the_wrong_type(call):
    with pytest.raises(TypeError):
        call()


def test_beyond_the_precise_theory_warns_as_the_command():
    with pytest.warns(RuntimeWarning, match="the precise theory reaches the years 1000 to 2999 only"):
        moment = orramund.sky("3100-1-1", theory="precise")
    assert moment["theory"] == "faithful"
    with pytest.warns(RuntimeWarning) as said:
        orramund.table([2460310.5, 2900000.5], theory="precise", bodies="sun")
    assert [str(w.message) for w in said] == [
        "orramund ephemeris: warning: the precise theory reaches the years 1000 to 2999 only; "
        "the faithful theory is used there"]


def test_ctrl_c_stops_a_long_table():
    signal.setitimer(signal.ITIMER_REAL, 0.2)
    previous = signal.signal(signal.SIGALRM, lambda *_: signal.raise_signal(signal.SIGINT))
    try:
        with pytest.raises(KeyboardInterrupt):
            orramund.table("2000-1-1", "2004-1-1", "1m", bodies="sun", fields="riseTime", jobs=1)
    finally:
        signal.setitimer(signal.ITIMER_REAL, 0)
        signal.signal(signal.SIGALRM, previous)


def test_import_leaves_numpy_unloaded():
    # numpy takes longer to load than the module may: it is loaded at the first table.
    code = "import sys, orramund; print('numpy' in sys.modules)"
    assert subprocess.run([sys.executable, "-c", code], capture_output=True, text=True).stdout.strip() == "False"


def test_names_and_help():
    assert orramund.BODIES[:3] == ("SUN", "MOON", "MERCURY") and "riseTime" in orramund.FIELDS
    for function in (orramund.sky, orramund.table, orramund.dask_table):
        assert "lat" in function.__doc__ or "shards" in function.__doc__


# ---- the clock options --------------------------------------------------------

@pytest.mark.parametrize("args, options", [
    (["--date", "2024-3-20", "--hour", "6.5", "--tz", "Europe/Berlin", "--lat", "52.5", "--lon", "13.4"],
     dict(date="2024-3-20T06:30", tz="Europe/Berlin", lat=52.5, lon=13.4)),
    (["--date", "2024-10-27", "--hour", "2.5", "--tz", "Europe/Berlin", "--fold", "2"],
     dict(date=datetime.datetime(2024, 10, 27, 2, 30), tz="Europe/Berlin", fold=2)),
    (["--date", "2024-6-21", "--hour", "12", "--utc", "--lon", "-70"],
     dict(date=datetime.datetime(2024, 6, 21, 14, tzinfo=datetime.timezone(datetime.timedelta(hours=2))), utc=True,
          lon=-70)),
    (["--date", "2024-6-21", "--place", "Berlin"], dict(date="2024-6-21", place="Berlin")),
])
def test_sky_on_a_clock_is_the_json(command, args, options):
    status, out, err = command(*args)
    assert status == 0, err
    assert orramund.sky(**options) == json.loads(out)


def test_table_on_a_clock_is_the_csv_to_the_last_bit(command):
    args = ["--from", "2024-3-30", "--to", "2024-4-1", "--step", "5h", "--tz", "Europe/Berlin", "--bodies",
            "sun,moon,earth", "--fields", "riseTime,name,setTime,geoDistance"]
    status, out, err = command(*args)
    assert status == 0, err
    table = orramund.table("2024-3-30", "2024-4-1", "5h", tz="Europe/Berlin", bodies="sun,moon,earth",
                           fields="riseTime,name,setTime,geoDistance")
    assert_same_as_csv(table, out)
    assert "riseTimeCivil" in table and table["zone"][0] == "Europe/Berlin"
    # The same moments as a list of times on that clock.
    listed = orramund.table(numpy.datetime64("2024-03-30T00:00") + numpy.arange(10) * numpy.timedelta64(5, "h"),
                            tz="Europe/Berlin", bodies="sun,moon,earth", fields="riseTime,name,setTime,geoDistance")
    for name, array in table.items():
        assert numpy.array_equal(array, listed[name], equal_nan=array.dtype.kind == "f"), name


@pytest.mark.parametrize("args, options", [
    (["--date", "2024-3-31", "--hour", "2.5", "--tz", "Europe/Berlin"], dict(date="2024-3-31T02:30", tz="Europe/Berlin")),
    (["--date", "2024-1-1", "--tz", "Mars/Olympus"], dict(date="2024-1-1", tz="Mars/Olympus")),
    (["--date", "2024-1-1", "--utc", "--tz", "UTC"], dict(date="2024-1-1", utc=True, tz="UTC")),
])
def test_clock_refusals_as_the_command(command, args, options):
    status, out, err = command(*args)
    assert status == 2 and not out
    with pytest.raises(ValueError) as refused:
        orramund.sky(**options)
    assert str(refused.value) == err.strip()


def test_a_table_through_a_skipped_hour_refuses_as_the_command(command):
    status, out, err = command("--from", "2024-3-31", "--to", "2024-3-31", "--hour", "2.5", "--step", "1h",
                               "--tz", "Europe/Berlin")
    assert status == 2 and not out
    with pytest.raises(ValueError) as refused:
        orramund.table("2024-3-31", "2024-3-31", "1h", hour=2.5, tz="Europe/Berlin")
    assert str(refused.value) == err.strip()


def test_a_repeated_hour_warns_as_the_command(command):
    status, out, err = command("--date", "2024-10-27", "--hour", "2.5", "--tz", "Europe/Berlin")
    with pytest.warns(RuntimeWarning) as said:
        orramund.sky("2024-10-27T02:30", tz="Europe/Berlin")
    assert [str(w.message) for w in said] == err.strip().splitlines()
    with pytest.warns(RuntimeWarning) as said:
        orramund.table("2024-10-27", "2024-10-27", "1h", hour=2.5, tz="Europe/Berlin", bodies="sun")
    assert [str(w.message) for w in said] == err.strip().splitlines()


def test_a_time_with_a_zone_on_a_zone_clock_is_refused():
    with pytest.raises(ValueError, match="a time with its own zone is an instant"):
        orramund.sky(datetime.datetime(2024, 1, 1, tzinfo=UTC), tz="Europe/Berlin")
