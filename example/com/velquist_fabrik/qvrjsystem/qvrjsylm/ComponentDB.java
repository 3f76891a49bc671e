package com.velquist_fabrik.qvrjsystem.qvrjsylm;

/**
 * Read access to the product catalogue.
 *
 * <p>Each {@code _load} method stores its answer in this object's fields, as new arrays, and
 * returns their length or a negative code. So give each thread an object of its own. The parameter
 * names are the stand-in catalogue library's; another library may give the two strings another
 * meaning.
 */
public class ComponentDB {
  static {
    System.loadLibrary("QVRLMjni");
  }

  /** The names that the last call stored. */
  public String[] stringArray;

  /** The products' descriptions. */
  public String[] stringArray1;

  /** The products' or the frameworks' attributes. */
  public int[] intArray;

  /** Fills all three fields. A null or empty path means $QVRICPath or, if that is unset, ".". */
  public native int _loadProducts(String cataloguePath);

  public native int _loadPPrerequires(String product, String cataloguePath);

  public native int _loadPAuthorizes(String product, String cataloguePath);

  /** Fills stringArray and intArray, unless it returns 0: then both keep their old arrays. */
  public native int _loadPFrameworks(String product, String cataloguePath);

  public native int _loadPOptions(String product, String cataloguePath);

  public native int _loadPWorkbenches(String product, String cataloguePath);

  /** Frees what the listings of all objects have loaded, and returns 0. No field changes. */
  public native int _unloadComponents();

  /** Returns null if the variable is not set. */
  public native String _getenv(String name);
}
