// The reference serializer's side of the save-format checks. Compiled into an assembly named
// EmberHollow 1.0.0.0 so its records carry the same library name as the game's.
//   make FILE JSON [--share]  writes the record described by JSON (--share: equal strings and arrays
//                             become one object, as the reference writer then emits references)
//   check FILE JSON           reads FILE and compares every member with JSON; exit 1 on a difference
//   bench FILE N              times N encodes and N decodes of the record in FILE, in ns per operation
using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.0.0.0")]

[Serializable]
public class PlayerData {
    public float currentHP;
    public float maxHP;
    public float currentMP;
    public float maxMP;
    public float currentSP;
    public float maxSP;
    public int xp;
    public int level;
    public int statPoints;
    public int gold;
    public string gameObjectName;
    public string avatarName;
    public int avatarSkinID;
    public int[,] inventoryData;
    public int[] equipmentData;
    public int[,] quickSlotsData;
    public int[] traitsData;
    public int[,] contractsData;
    public float[] statsData;
    public int abilityPoints;
    public int[] abillities;
    public int[] quickSlotAbilities;
}

[Serializable]
public class AccountData {
    public float renown;
    public int keeper_lvl;
    public int smith_lvl;
    public int master_lvl;
    public int[] dialogIndexes;
}

// Just enough JSON for the save tool's output: objects, lists, strings, numbers (kept as text), null.
class Json {
    readonly string s;
    int p;
    Json(string text) { s = text; }
    public static object Parse(string text) {
        var j = new Json(text);
        var v = j.Value();
        j.Space();
        if (j.p != j.s.Length) throw new Exception("trailing JSON");
        return v;
    }
    void Space() { while (p < s.Length && char.IsWhiteSpace(s[p])) p++; }
    object Value() {
        Space();
        char c = s[p];
        if (c == '{') {
            var d = new Dictionary<string, object>();
            p++;
            Space();
            if (s[p] == '}') { p++; return d; }
            for (;;) {
                Space();
                string k = (string)Value();
                Space();
                p++;  // :
                d[k] = Value();
                Space();
                if (s[p++] == '}') return d;
            }
        }
        if (c == '[') {
            var l = new List<object>();
            p++;
            Space();
            if (s[p] == ']') { p++; return l; }
            for (;;) {
                l.Add(Value());
                Space();
                if (s[p++] == ']') return l;
            }
        }
        if (c == '"') {
            var b = new StringBuilder();
            p++;
            while (s[p] != '"') {
                if (s[p] == '\\') {
                    p++;
                    char e = s[p++];
                    switch (e) {
                        case 'n': b.Append('\n'); break;
                        case 't': b.Append('\t'); break;
                        case 'r': b.Append('\r'); break;
                        case 'b': b.Append('\b'); break;
                        case 'f': b.Append('\f'); break;
                        case 'u': b.Append((char)Convert.ToInt32(s.Substring(p, 4), 16)); p += 4; break;
                        default: b.Append(e); break;
                    }
                } else {
                    b.Append(s[p++]);
                }
            }
            p++;
            return b.ToString();
        }
        if (s.Substring(p).StartsWith("null")) { p += 4; return null; }
        int start = p;
        while (p < s.Length && "+-0123456789.eE".IndexOf(s[p]) >= 0) p++;
        return new Num(s.Substring(start, p - start));
    }
}

class Num {
    public readonly string Text;
    public Num(string t) { Text = t; }
}

static class Program {
    static readonly BinaryFormatter Formatter = new BinaryFormatter();

    static float ToFloat(object v) {
        var t = v as string;
        if (t == "NaN") return BitConverter.ToSingle(BitConverter.GetBytes(0x7FC00000), 0);
        if (t == "Infinity") return float.PositiveInfinity;
        if (t == "-Infinity") return float.NegativeInfinity;
        string text = ((Num)v).Text;
        float f = float.Parse(text, NumberStyles.Float, CultureInfo.InvariantCulture);
        if (f == 0 && text.StartsWith("-")) f = -0.0f;  // this runtime's parser drops the sign of zero
        return f;
    }
    static int ToInt(object v) {
        return (int)decimal.Parse(((Num)v).Text, NumberStyles.Float, CultureInfo.InvariantCulture);
    }
    static int[] Ints(object v) {
        var l = (List<object>)v;
        var a = new int[l.Count];
        for (int i = 0; i < a.Length; i++) a[i] = ToInt(l[i]);
        return a;
    }
    static float[] Floats(object v) {
        var l = (List<object>)v;
        var a = new float[l.Count];
        for (int i = 0; i < a.Length; i++) a[i] = ToFloat(l[i]);
        return a;
    }
    static int[,] Grid(object v) {
        var l = (List<object>)v;
        var a = new int[l.Count, 2];
        for (int r = 0; r < l.Count; r++) {
            var row = (List<object>)l[r];
            a[r, 0] = ToInt(row[0]);
            a[r, 1] = ToInt(row[1]);
        }
        return a;
    }

    static object Build(Dictionary<string, object> j) {
        var cls = (string)j["class"];
        object o = cls == "PlayerData" ? (object)new PlayerData() : cls == "AccountData" ? new AccountData() : null;
        if (o == null) throw new Exception("unknown class " + cls);
        foreach (var f in o.GetType().GetFields()) {
            object v = j[f.Name];
            if (f.FieldType == typeof(float)) f.SetValue(o, ToFloat(v));
            else if (f.FieldType == typeof(int)) f.SetValue(o, ToInt(v));
            else if (f.FieldType == typeof(string)) f.SetValue(o, (string)v);
            else if (f.FieldType == typeof(int[])) f.SetValue(o, Ints(v));
            else if (f.FieldType == typeof(float[])) f.SetValue(o, Floats(v));
            else if (f.FieldType == typeof(int[,])) f.SetValue(o, Grid(v));
        }
        return o;
    }

    static bool SameArray(Array a, Array b) {
        if (a.GetType() != b.GetType() || a.Rank != b.Rank) return false;
        for (int d = 0; d < a.Rank; d++) if (a.GetLength(d) != b.GetLength(d)) return false;
        var ea = a.GetEnumerator();
        var eb = b.GetEnumerator();
        while (ea.MoveNext() && eb.MoveNext()) if (!SameValue(ea.Current, eb.Current)) return false;
        return true;
    }
    static bool SameValue(object a, object b) {
        if (a is float && b is float) {
            float x = (float)a, y = (float)b;
            if (float.IsNaN(x) && float.IsNaN(y)) return true;
            return BitConverter.ToInt32(BitConverter.GetBytes(x), 0) == BitConverter.ToInt32(BitConverter.GetBytes(y), 0);
        }
        return Equals(a, b);
    }

    // Equal strings and equal arrays become one object, so the writer emits member references.
    static void Share(object o) {
        var seen = new List<object>();
        foreach (var f in o.GetType().GetFields()) {
            object v = f.GetValue(o);
            if (v == null || !(v is string || v is Array)) continue;
            object same = seen.Find(s => s is string ? s.Equals(v) : v is Array && SameArray((Array)s, (Array)v));
            if (same != null) f.SetValue(o, same); else seen.Add(v);
        }
    }

    static string Show(object v) {
        if (v == null) return "null";
        var a = v as Array;
        if (a == null) return v is float ? ((float)v).ToString("R", CultureInfo.InvariantCulture) : v.ToString();
        var b = new StringBuilder("[");
        foreach (var e in a) b.Append(Show(e)).Append(' ');
        return b.Append(']').ToString();
    }

    static int Check(string file, string json) {
        object read;
        using (var f = File.OpenRead(file)) read = Formatter.Deserialize(f);
        var expected = Build((Dictionary<string, object>)Json.Parse(File.ReadAllText(json)));
        if (read.GetType() != expected.GetType()) {
            Console.Error.WriteLine("class " + read.GetType().Name + ", expected " + expected.GetType().Name);
            return 1;
        }
        int bad = 0;
        foreach (var f in read.GetType().GetFields()) {
            object a = f.GetValue(read), b = f.GetValue(expected);
            bool same = a == null || b == null ? a == b
                        : a is Array ? SameArray((Array)a, (Array)b) : SameValue(a, b);
            if (!same) {
                Console.Error.WriteLine(f.Name + ": read " + Show(a) + ", expected " + Show(b));
                bad++;
            }
        }
        return bad == 0 ? 0 : 1;
    }

    static int Bench(string file, int n) {
        object record;
        using (var f = File.OpenRead(file)) record = Formatter.Deserialize(f);
        var ms = new MemoryStream();
        for (int i = 0; i < Math.Max(n / 10, 10); i++) { ms.SetLength(0); Formatter.Serialize(ms, record); }  // warm-up
        var sw = Stopwatch.StartNew();
        for (int i = 0; i < n; i++) { ms.SetLength(0); Formatter.Serialize(ms, record); }
        double encode = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        byte[] bytes = ms.ToArray();
        var input = new MemoryStream(bytes);
        for (int i = 0; i < Math.Max(n / 10, 10); i++) { input.Position = 0; Formatter.Deserialize(input); }
        sw.Restart();
        for (int i = 0; i < n; i++) { input.Position = 0; Formatter.Deserialize(input); }
        double decode = sw.Elapsed.TotalMilliseconds * 1e6 / n;
        Console.WriteLine("encode_ns " + encode.ToString("F1", CultureInfo.InvariantCulture));
        Console.WriteLine("decode_ns " + decode.ToString("F1", CultureInfo.InvariantCulture));
        return 0;
    }

    static int Main(string[] args) {
        try {
            if (args.Length >= 3 && args[0] == "make") {
                var o = Build((Dictionary<string, object>)Json.Parse(File.ReadAllText(args[2])));
                if (args.Length > 3 && args[3] == "--share") Share(o);
                using (var f = File.Create(args[1])) Formatter.Serialize(f, o);
                return 0;
            }
            if (args.Length == 3 && args[0] == "check") return Check(args[1], args[2]);
            if (args.Length == 3 && args[0] == "bench") return Bench(args[1], int.Parse(args[2]));
        } catch (Exception e) {
            Console.Error.WriteLine(e.GetType().Name + ": " + e.Message);
            return 1;
        }
        Console.Error.WriteLine("usage: make FILE JSON [--share] | check FILE JSON | bench FILE N");
        return 2;
    }
}
